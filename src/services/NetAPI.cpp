/*
 * Sends the game's requests to its server and checks the replies. Each operation gives Call() a
 * path, a body, the caller's two callbacks and a reader. Call() posts through
 * NetManager::Instance, which must exist by then, and runs the reader on a reply whose code is 0.
 * The reader returns a tuple that is spread over the arguments of `success`, or throws BadReply,
 * which becomes Fault::Malformed. No state is kept here between requests.
 */
#include "services/NetAPI.h"

#include <sys/utsname.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "framework/Config.h"
#include "framework/util/Utils.h"
#include "services/JsonMembers.h"
#include "services/MarletHelper.h"
#include "services/NetManager.h"
#include "tables/economy/StaticProps.h"
#include "tables/frame/StrictNumber.h"
#include "tables/roosters/StaticCock.h"

namespace gf::NetAPI {
namespace {

// Why a reply is refused; thrown by the readers below.
class BadReply : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Callers may leave out a callback, and calling an empty std::function would throw.
void Fail(const Failure& fail, Fault fault) {
    if (fail) fail(fault);
}

// Posts `body`, and hands a reply whose code is 0 to `read`, which picks out and checks the arguments of `success`.
template <class Success, class Read>
void Call(const char* path, Json body, Success success, Failure fail, Read read) {
    // The reply comes after Call() may have returned, so everything is captured by value. `path`
    // is copied only as a pointer and must point to a string that lasts, such as a literal.
    const auto onReply = [path, success, fail, read](const Json& reply) {
        const Json& code = MemberOf(reply, "code");
        // A code of 5 is a refusal by the server. A missing code, or a quoted "0", is no integer
        // and makes the reply malformed.
        if (!code.is_number_integer() || code != 0) {
            Log::Warn("{} answered the code {}", path, TextOf(code));
            return Fail(fail, code.is_number_integer() ? Fault::Refused : Fault::Malformed);
        }
        // Filled inside the try but used after it, so that an exception thrown by `success` itself
        // is not taken for a bad reply.
        std::optional<decltype(read(reply))> arguments;
        try {
            arguments.emplace(read(reply));
        } catch (const BadReply& error) {
            Log::Warn("Refused the reply of {}: {}", path, error.what());
            return Fail(fail, Fault::Malformed);
        }
        if (success) std::apply(success, *arguments);
    };
    const auto onError = [fail](const std::string& error) {
        Log::Warn("{}", error);
        Fail(fail, Fault::Unreachable);
    };
    NetManager::Instance->Post(Config::HTTP_URL + path, std::move(body), onReply, onError);
}

std::tuple<> ReadNothing(const Json&) {
    return {};
}

// A missing member reads as 0; anything but an integer, bare or quoted, that fits is refused.
int StrictIntOf(const Json& object, const char* member) {
    const Json& value = MemberOf(object, member);
    if (value.is_null()) return 0;
    // Going through text lets 7 and "7" read alike, while 7.5 or true is refused.
    const std::optional<int> number = ParseStrictNumber<int>(TextOf(value));
    if (!number) throw BadReply(fmt::format("\"{}\" is no integer", member));
    return *number;
}

// The tuple follows the order of the names, which must therefore match the parameters of
// `success`.
auto ReadInts(auto... members) {
    return [=](const Json& reply) { return std::tuple(StrictIntOf(reply, members)...); };
}

std::vector<int> ReadGiftList(const std::string& text, const char* member) {
    const auto pieces = Utils::ParseList<std::string>(text);
    // Checked before any number is parsed, so an overlong list is refused without further work.
    if (pieces.size() > kMostGiftEntries) throw BadReply(fmt::format("\"{}\" lists {} entries", member, pieces.size()));
    std::vector<int> numbers;
    for (const std::string& piece : pieces) {
        const std::optional<int> number = ParseStrictNumber<int>(piece);
        // Only the first 20 bytes of the piece are quoted, which keeps the log line short.
        if (!number) throw BadReply(fmt::format("\"{}\" holds \"{}\"", member, piece.substr(0, 20)));
        numbers.push_back(*number);
    }
    return numbers;
}

// For kRoosterGift the count is a species: id 999 with count 12 asks for rooster 12, and the limit
// on counts does not apply. For other ids, the item must exist and come 1 to kLargestGiftCount
// times.
void CheckGiftEntry(int id, int count) {
    if (id == kRoosterGift) {
        if (!StaticDataInterface::Cocks.GetCock(count)) throw BadReply(fmt::format("there is no rooster {}", count));
    } else if (!StaticDataInterface::Props.GetProps(id)) {
        throw BadReply(fmt::format("there is no item {}", id));
    } else if (count < 1 || count > kLargestGiftCount) {
        throw BadReply(fmt::format("item {} comes {} times", id, count));
    }
}

// Items and counts pair up by position: "3;999" with "5;12" means five of item 3 and the rooster
// 12. One bad entry refuses the whole gift.
std::tuple<std::string, std::string> ReadGift(const Json& reply) {
    std::string ids = TextOf(MemberOf(reply, "PropType")), counts = TextOf(MemberOf(reply, "PropParameter"));
    const std::vector<int> idList = ReadGiftList(ids, "PropType"), countList = ReadGiftList(counts, "PropParameter");
    // The server has used the code by now, so a gift of nothing must not pass for one.
    if (idList.empty()) throw BadReply("the gift is empty");
    // Must come before the loop, which indexes both lists by the length of the first.
    if (idList.size() != countList.size()) throw BadReply("the items and their counts differ in number");
    for (size_t i = 0; i < idList.size(); ++i) CheckGiftEntry(idList[i], countList[i]);
    // The numbers served only for checking; `success` gets the two texts as they were received.
    return {std::move(ids), std::move(counts)};
}

std::tuple<int, std::string, std::optional<LineUp>> ReadOpponent(const Json& reply) {
    std::optional<LineUp> cocks;
    try {
        // The line-up is JSON text held in a string of the reply, so it is parsed a second time. A
        // bare array works too, because TextOf() prints it back to text.
        const Json lineUp = ParseReply(TextOf(MemberOf(reply, "cockInfo")));
        // This BadReply is not caught by the handler below: a line-up of 9 refuses the reply,
        // whereas an unreadable one means no opponent.
        if (lineUp.is_array() && lineUp.size() > kMostOpponents) throw BadReply("the line-up is too long");
        JsonForm::FromJson(lineUp, FieldOf(cocks));
    } catch (const FormError& error) {
        Log::Warn("{}", error.what());
        // Gives a score of 0, an empty name and no line-up, which Call() passes on as a success.
        return {};
    }
    if (!cocks) return {};
    // Read only once there is a line-up, so a bad score or name does not matter when there is no
    // opponent.
    const int score = StrictIntOf(reply, "score");
    std::string name = TextOf(MemberOf(reply, "name"));
    if (score < 0) throw BadReply(fmt::format("the score {} is below 0", score));
    if (name.size() > kLongestName) throw BadReply("the name is too long");
    return {score, std::move(name), std::move(cocks)};
}

std::string DeviceKind() {
    utsname system{};
    // Gives text such as "Linux aarch64", or nothing when uname() fails; the feedback is sent
    // either way.
    return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.machine) : "";
}

}  // namespace

void RequestGiftCode(const std::string& giftCode, std::function<void(const std::string&, const std::string&)> success,
                     Failure fail) {
    Call("services/giftCode", {{"giftCode", giftCode}}, success, fail, ReadGift);
}

void Lottery(int lotteryCount, std::function<void(int)> success, Failure fail) {
    const Json body{{"did", MarletHelper::GetDeviceId()}, {"lotteryCount", lotteryCount}};
    // A reply without rewardType reads as 0, which is no real prize.
    Call("services/lottery", body, success, fail, ReadInts("rewardType"));
}

void CommitAddress(const std::string& name, const std::string& phone, const std::string& qqNum,
                   const std::string& address, std::function<void()> success, Failure fail) {
    const Json body{
        {"did", MarletHelper::GetDeviceId()}, {"name", name}, {"phone", phone}, {"qq", qqNum}, {"address", address}};
    Call("services/commitAddress", body, success, fail, ReadNothing);
}

void LoadConfig(std::function<void(const Json&)> success, Failure fail) {
    // std::tie keeps a reference to the config instead of copying it. The reply outlives the call
    // of `success` but not much more, so a callback that needs the config later must copy it. A
    // reply without one gives null.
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
    // The line-up is written to text first and travels as one string member, the form in which
    // ReadOpponent() expects the opponent's.
    const Json body{{"did", userID},         {"version", BuildInfo::Version()},
                    {"playScore", pvpScore}, {"fightPower", fightPower},
                    {"name", name},          {"cockInfo", JsonForm::Write(myCocks)}};
    Call("match/startMatch", body, success, fail, ReadOpponent);
}

void LoadPVPData(const std::string& userID, std::function<void(int)> success, Failure fail) {
    Call("match/loadPVPData", {{"did", userID}}, success, fail, ReadInts("score"));
}

void UploadResult(const std::string& userID, bool isWin, std::function<void(int, int)> success, Failure fail) {
    // The result goes out as 1 or 0 rather than as a JSON boolean.
    Call("match/uploadResult", {{"did", userID}, {"isWin", isWin ? 1 : 0}}, success, fail,
         ReadInts("changeScore", "score"));
}

}  // namespace gf::NetAPI
