/*
 * Stands in for a publisher by answering from local files and screens. Answers are worked out
 * inside the call but delivered through Later or AtEndOfFrame, as the interface forbids calling
 * back at once. The failure callbacks are never used.
 */
#include "services/local/LocalPublisherSdk.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/util/Utils.h"
#include "services/local/Later.h"
#include "services/local/LocalFiles.h"
#include "services/local/LocalRewardVideo.h"
#include "services/local/PolicyDialog.h"

namespace gf {
namespace {

// A random id, which tells nothing about the machine. It goes to the server, so a file that holds anything else is no
// id of the game's.
std::string LoadOrCreateDeviceId() {
    constexpr int kLength = 16;
    const LineFile file("device-id.txt");
    const std::vector<std::string> lines = file.Lines();
    // Two lines, or one line that is not a 16-character id, lead to a new id. An absent file does
    // so too, but without the warning.
    if (lines.size() == 1 && Utils::IsRandomString(lines.front(), kLength)) return lines.front();
    if (!lines.empty()) Log::Warn("The device id file holds no id of the game's; a new one replaces it");
    std::string id = Utils::RandomString(kLength);
    // A failed save still returns the new id, so it serves this run, but the next launch will not
    // find it.
    if (!file.Replace(id)) Log::Warn("The device id could not be saved");
    return id;
}

bool HoldsBlockedWord(const std::string& text) {
    std::string squeezed;
    // Joining the lower-cased runs defeats spacing and case: "B a D" becomes "bad". The blocked
    // words are compared as written, so an entry must be in lower case to match.
    for (std::string_view run : Strings::Words(text)) squeezed += Strings::ToLowerAscii(run);
    const std::string blocked = ServiceText("BlockedWords");
    return std::ranges::any_of(Strings::Words(blocked),
                               [&](std::string_view word) { return squeezed.find(word) != std::string::npos; });
}

}  // namespace

void LocalPublisherSdk::Initialize(std::function<void(const std::string&)> success, Failure /*failure*/) {
    // Stored before the callback is queued, so GetAnalyticsDeviceId already works when it runs.
    mDeviceId = LoadOrCreateDeviceId();
    // The start-up waits for this, a frame at a time.
    AtEndOfFrame([success, id = mDeviceId] { success(id); });
}

void LocalPublisherSdk::CheckRealName(std::function<void(bool, bool)> success, Failure /*failure*/) {
    // Reports the player as neither verified nor adult.
    Later([success] { success(false, false); });
}

void LocalPublisherSdk::CheckWords(const std::string& words, std::function<void(WordCheckResult)> answer) {
    const WordCheckResult result = HoldsBlockedWord(words) ? WordCheckResult::Rejected : WordCheckResult::Pass;
    Later([answer, result] { answer(result); });
}

void LocalPublisherSdk::OpenPrivacySettings() {
    PolicyDialog::Open(PolicyDialog::Page::Privacy);
}

void LocalPublisherSdk::OpenUserAgreement() {
    PolicyDialog::Open(PolicyDialog::Page::Agreement);
}

std::string LocalPublisherSdk::GetAgeLimitTips() {
    return ServiceText("AgeTips");
}

std::unique_ptr<RewardVideoAd> LocalPublisherSdk::CreateRewardVideoAd(RewardVideoListener& listener) {
    return std::make_unique<LocalRewardVideo>(listener);
}

}  // namespace gf
