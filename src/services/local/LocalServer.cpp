#include "services/local/LocalServer.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "framework/Config.h"
#include "framework/storage/PrefsEx.h"
#include "framework/util/Utils.h"
#include "services/JsonMembers.h"
#include "services/Services.h"
#include "services/local/LocalFiles.h"
#include "tables/frame/CSVReader.h"

namespace gf {
namespace {

Json Refused() {
    return {{"code", 1}};
}

Json Accepted(Json members = Json::object()) {
    members["code"] = 0;
    return members;
}

// The codes redeemed so far, one a line. A code is noted in the store beside the player's state, and the reward that
// the reply grants is saved with it in one transaction: a crash before that save loses both, and the code still works.
constexpr const char* kRedeemedCodesKey = "LOCAL_SERVER_REDEEMED_CODES";
// Where earlier versions noted them.
constexpr const char* kRedeemedCodesFile = "redeemed-codes.txt";

bool IsRedeemed(std::string_view code) {
    const std::string noted = PrefsEx::GetString(kRedeemedCodesKey);
    return std::ranges::count(Strings::Split(noted, '\n'), code) > 0 ||
           std::ranges::count(LineFile(kRedeemedCodesFile).Lines(), code) > 0;
}

void NoteRedeemed(std::string_view code) {
    std::string noted = PrefsEx::GetString(kRedeemedCodesKey);
    PrefsEx::SetString(kRedeemedCodesKey, noted.empty() ? std::string(code) : fmt::format("{}\n{}", noted, code));
}

Json RedeemCode(const Json& request) {
    const std::string code = Strings::ToLowerAscii(Strings::Trim(TextOf(MemberOf(request, "giftCode"))));
    if (IsRedeemed(code)) return Refused();

    CSVReader gifts("GiftCodes.csv");
    gifts.LoadCSVFile(ServiceText("GiftCodes"));
    for (int i = 0; i < gifts.GetRowCount(); ++i) {
        const CSVRow& gift = gifts.GetRow(i);
        if (Strings::ToLowerAscii(gift.Cell("Code")) != code) continue;
        NoteRedeemed(code);
        return Accepted({{"PropType", gift.Cell("PropType")}, {"PropParameter", gift.Cell("PropParameter")}});
    }
    return Refused();
}

// From the start of yesterday's year to the end of the next: open now, and for as long as anyone keeps the game up.
Json LotteryWindow() {
    const DateTime now = Utils::TimestampToDateTime(Services::Current().trustedClock(), Config::TIMEZONE_OFFSET_HOUR);
    return {{"lotteryStartTime", fmt::format("{}-01-01", now.AddDays(-1).Year())},
            {"lotteryEndTime", fmt::format("{}-12-31", now.Year() + 1)}};
}

Json KeepFeedback(const Json& request) {
    return LineFile("feedback.jsonl").Append(JsonForm::Print(request)) ? Accepted() : Refused();
}

Json Reply(std::string_view path, const Json& request) {
    if (path == "services/giftCode") return RedeemCode(request);
    if (path == "services/lottery") return Accepted({{"rewardType", 0}});
    if (path == "services/commitAddress") return Accepted();
    if (path == "services/loadConfig") return Accepted({{"config", LotteryWindow()}});
    if (path == "player/commitIssue") return KeepFeedback(request);
    if (path == "match/startMatch") return Accepted({{"cockInfo", ""}});
    if (path == "match/loadPVPData") return Accepted({{"score", 0}});
    if (path == "match/uploadResult") return Accepted({{"score", 0}, {"changeScore", 0}});
    throw std::invalid_argument(fmt::format("no such operation: {}", path));
}

}  // namespace

std::string LocalServer::Answer(std::string_view path, std::string_view body) {
    return JsonForm::Print(Reply(path, ParseReply(body)));
}

}  // namespace gf
