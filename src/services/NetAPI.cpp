#include "services/NetAPI.h"

#include <sys/utsname.h>

#include <nlohmann/json.hpp>

#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "framework/Config.h"
#include "services/JsonMembers.h"
#include "services/MarletHelper.h"
#include "services/NetManager.h"

namespace gf::NetAPI {
namespace {

// Posts `body`, and hands a reply whose code is 0 to `read`, which picks out the arguments of `success`.
template <class Success, class Read>
void Call(const char* path, Json body, Success success, Failure fail, Read read) {
    const auto onReply = [success, fail, read](const Json& reply) {
        const Json& code = MemberOf(reply, "code");
        if (code.is_number_integer() && code == 0) {
            if (success) std::apply(success, read(reply));
        } else if (fail) {
            fail();
        }
    };
    const auto onError = [fail](const std::string& error) {
        Log::Warn("{}", error);
        if (fail) fail();
    };
    NetManager::Instance->Post(Config::HTTP_URL + path, std::move(body), onReply, onError);
}

std::tuple<> ReadNothing(const Json&) {
    return {};
}

auto ReadInts(auto... members) {
    return [=](const Json& reply) { return std::tuple(IntOf(MemberOf(reply, members))...); };
}

std::tuple<int, std::string, std::optional<LineUp>> ReadOpponent(const Json& reply) {
    std::optional<LineUp> cocks;
    try {
        JsonForm::FromJson(ParseReply(TextOf(MemberOf(reply, "cockInfo"))), FieldOf(cocks));
    } catch (const FormError& error) {
        Log::Warn("{}", error.what());
        return {};
    }
    if (!cocks) return {};
    return {IntOf(MemberOf(reply, "score")), TextOf(MemberOf(reply, "name")), std::move(cocks)};
}

std::string DeviceKind() {
    utsname system{};
    return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.machine) : "";
}

}  // namespace

void RequestGiftCode(const std::string& giftCode, std::function<void(const std::string&, const std::string&)> success,
                     Failure fail) {
    Call("services/giftCode", {{"giftCode", giftCode}}, success, fail, [](const Json& reply) {
        return std::tuple(TextOf(MemberOf(reply, "PropType")), TextOf(MemberOf(reply, "PropParameter")));
    });
}

void Lottery(int lotteryCount, std::function<void(int)> success, Failure fail) {
    const Json body{{"did", MarletHelper::GetDeviceId()}, {"lotteryCount", lotteryCount}};
    Call("services/lottery", body, success, fail, ReadInts("rewardType"));
}

void CommitAddress(const std::string& name, const std::string& phone, const std::string& qqNum,
                   const std::string& address, std::function<void()> success, Failure fail) {
    const Json body{
        {"did", MarletHelper::GetDeviceId()}, {"name", name}, {"phone", phone}, {"qq", qqNum}, {"address", address}};
    Call("services/commitAddress", body, success, fail, ReadNothing);
}

void LoadConfig(std::function<void(const Json&)> success, Failure fail) {
    Call("services/loadConfig", Json::object(), success, fail,
         [](const Json& reply) { return std::tie(MemberOf(reply, "config")); });
}

void commitIssue(const std::string& content, std::function<void()> success, Failure fail) {
    // The server knows no other platform.
    const Json body{{"did", MarletHelper::GetDeviceId()},
                    {"content", content},
                    {"version", BuildInfo::Version()},
                    {"platform", "Android"},
                    {"deviceKind", DeviceKind()}};
    Call("player/commitIssue", body, success, fail, ReadNothing);
}

void StartMatch(const std::string& userID, std::int64_t pvpScore, std::int64_t fightPower, const std::string& name,
                const LineUp& myCocks,
                std::function<void(int, const std::string&, const std::optional<LineUp>&)> success, Failure fail) {
    const Json body{{"did", userID},         {"version", BuildInfo::Version()},
                    {"playScore", pvpScore}, {"fightPower", fightPower},
                    {"name", name},          {"cockInfo", JsonForm::Write(myCocks)}};
    Call("match/startMatch", body, success, fail, ReadOpponent);
}

void LoadPVPData(const std::string& userID, std::function<void(int)> success, Failure fail) {
    Call("match/loadPVPData", {{"did", userID}}, success, fail, ReadInts("score"));
}

void UploadResult(const std::string& userID, bool isWin, std::function<void(int, int)> success, Failure fail) {
    Call("match/uploadResult", {{"did", userID}, {"isWin", isWin ? 1 : 0}}, success, fail,
         ReadInts("changeScore", "score"));
}

}  // namespace gf::NetAPI
