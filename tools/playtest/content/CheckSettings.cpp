/*
 * Checks the key and value settings, whose values are plain text until they are parsed here. A
 * Setting joins the text of one key with the Check that reports on it, and the helpers build one
 * for each key they look at. Keys with a single number are grouped by the rule they share; lists
 * and pairs of lists that must match in length are handled one by one.
 */
#include <algorithm>
#include "model/rules/CockRules.h"
#include "playtest/content/Report.h"
#include "playtest/content/Topics.h"
#include "tables/frame/StrictNumber.h"

namespace gf::Content {

namespace {

// The tutorial uses the first eight species by position, so more may follow. The father is index
// 3, the fourth entry.
constexpr std::size_t kTutorialRoosters = 8;
constexpr std::size_t kTutorialFather = 3;
constexpr std::size_t kLotteryDraws = 5;

// Caps, divisors and intervals.
constexpr std::string_view kPositiveKeys[] = {
    "StartPhysicalPower",
    "RecoverPhysicalPowerInterval",
    "CatchEnergyMax",
    "CatchEnergyRecoverDownTime",
    "CatchCockCostEnergy",
    "AdsEnergyRecover",
    "PrayEggCount",
    "MatingAddSpeedValue",
    "BattleDownTime",
    "PvpChallengeTicket",
    "PvpChallengeTicketDownTime",
    "OpenPvpRewardBoxByDiamond",
    "AdsStayTime",
    "AdsDownTime",
};
// Unlike the keys above, these may be 0, which simply gives nothing.
constexpr std::string_view kAmountKeys[] = {
    "StartGold",     "PhysicalConvertExp", "WeatherProbability", "TrainAdsAddExpTime", "AdsAddGold",
    "AdsAddDiamond", "AdsPropsCount",      "AdsLevelPropCount",  "AdsSupplementGold",  "AdsSupplementDiamond",
};
constexpr std::string_view kStageKeys[] = {
    "CatchForbiddenAreaUnlock",
    "SelectTalentUnlockLevel",
    "AutomaticGameLevel",
    "AdsStayGameLevel",
};

// One setting. An absent one is reported here, since the game would read it as 0.
struct Setting {
    // Reports a missing value at once, so the helpers below need not test for it.
    Setting(Report& report, std::string_view key)
        : check(report.Row(Tables::Configs, key)), Value(Tables::Configs.GetDataById(key)) {
        check.That(!Value.empty(), "is missing or empty");
    }

    // Unreadable values are reported and answer nothing.
    std::vector<int> Numbers() const { return check.List("Value", Value); }
    std::vector<int> Numbers(std::size_t count) const { return check.List("Value", Value, count); }

    Check check;
    std::string Value;
};

template <class Rule>
void CheckNumber(Report& report, std::string_view key, Rule rule) {
    const Setting setting(report, key);
    // Runs once for a readable value and not at all otherwise, so a rule is not applied to a
    // number that could not be read. The rule gets the Check of this setting, which ties its
    // findings to the key.
    for (int value : setting.Numbers(1)) rule(setting.check, value);
}

void CheckNumbers(Report& report) {
    for (std::string_view key : kPositiveKeys) {
        CheckNumber(report, key, [](const Check& check, int value) { check.Positive("Value", value); });
    }
    for (std::string_view key : kAmountKeys) {
        CheckNumber(report, key, [](const Check& check, int value) { check.Range("Value", value, 0, kUnbounded); });
    }
    for (std::string_view key : kStageKeys) {
        CheckNumber(report, key, [](const Check& check, int value) { check.Stage("Value", value); });
    }
    CheckNumber(report, "AuctionStatue", [](const Check& check, int id) { check.Species("Value", id); });
    CheckNumber(report, "AdsProps", [](const Check& check, int id) { check.Reward("Value", id); });

    const Setting morale(report, "BoostMorale");
    // The one number here that may have a fraction, so it is parsed as a float and not through the
    // integer lists.
    morale.check.That(ParseStrictNumber<float>(morale.Value).has_value(), "Value is not a number");
}

void CheckTutorialRoosters(Report& report) {
    const Setting species(report, "GuideCock");
    const std::vector<int> ids = species.Numbers();
    for (int id : ids) species.check.Species("Value", id);
    // Guards the index below, which would run past the end of a shorter list.
    if (species.check.That(ids.size() >= kTutorialRoosters, "needs {} species", kTutorialRoosters)) {
        const auto* father = Tables::Cocks.GetCock(ids[kTutorialFather]);
        // An unknown father is let through, because the loop above has already checked that id.
        species.check.That(!father || father->SpecialCock != 1, "the rooster of the breeding lesson cannot breed");
    }

    const Setting growths(report, "GuideCockPower");
    // The two lists are read side by side: eight species need eight growth values.
    for (int growth : growths.Numbers(ids.size())) growths.check.Positive("Value", growth);
}

std::vector<int> AscendingList(Report& report, std::string_view key) {
    const Setting setting(report, key);
    std::vector<int> entries = setting.Numbers();
    // Equal neighbours pass, so 10, 10, 20 counts as ascending, and so does an empty list.
    setting.check.That(std::ranges::is_sorted(entries), "Value must ascend");
    // The entries are returned even when out of order, so that the caller can still compare
    // lengths.
    return entries;
}

void CheckLists(Report& report) {
    const Setting starWeights(report, "ComboCockTalentStarWeight");
    starWeights.check.Weights(GF_CELL(starWeights, Value), kMaxStar);

    const Setting lotteryCosts(report, "LotteryCostNumber");
    for (int cost : lotteryCosts.Numbers(kLotteryDraws)) lotteryCosts.check.Positive("Value", cost);

    // Only the check on the number of entries matters here, one for each talent slot; the values
    // themselves are not used.
    Setting(report, "GainTalentByCockLvel").Numbers(Constant::CockTalentNumber);
    AscendingList(report, "CockPropertyQuality");
    // Each rank needs a score, so the length of the first list sets the length expected of the
    // second.
    Setting(report, "ChapterRankScore").Numbers(AscendingList(report, "ChapterRank").size());
}

}  // namespace

void CheckSettings(Report& report) {
    CheckNumbers(report);
    CheckTutorialRoosters(report);
    CheckLists(report);
}

}  // namespace gf::Content
