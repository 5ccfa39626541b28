/*
 * Settles egg catching: the entry cost, what hatches, what event eggs pay, and the odds of eggs
 * and shots. CatchEgg picks the hatchling, spends the slingshot, may add a mecha part, and gives
 * the rooster through ReceiveCatchCock, whose callback passes the rooster and part on. The
 * functions in EggOdds only draw or compute and change no player data. Qualities and ordinary egg
 * ids count downward: a smaller number is better, `Cock_Quality_Max` being the smallest.
 */
#include "model/rules/CatchRules.h"

#include <algorithm>
#include <cmath>

#include "model/ResultCode.h"
#include "model/formulas/Eligibility.h"
#include "model/rules/CockRules.h"
#include "model/rules/GuideCock.h"
#include "model/rules/ResourceRules.h"
#include "model/rules/RuleSupport.h"
#include "services/DataAnalyticsManager.h"
#include "tables/GameEnums.h"
#include "tables/catching/StaticCatch.h"
#include "tables/catching/StaticEgg.h"
#include "tables/catching/StaticEggEvent.h"
#include "tables/economy/StaticGoldHelper.h"
#include "tables/economy/StaticProps.h"

namespace gf {

using namespace rules;

namespace {

constexpr int kAdsBestQualityPercent = 60;
constexpr int kAdsPartMultiple = 4;

constexpr int kAnalyticsEntered = 0;
constexpr int kAnalyticsCaught = 2;

constexpr int kGoldEggEvent = 101;
constexpr int kDiamondEggEvent = 102;

// Of an ad-time carrier's egg, in percent: the best unlocked kind, else the next better one.
constexpr int kAdsEggBestWeight = 75;
constexpr int kAdsEggBetterWeight = 25;
// The roll in [0, 100] up to which an event egg is gold, diamonds or egg smashing; above it, rock-paper-scissors.
constexpr int kGoldEggUpTo = 25;
constexpr int kDiamondEggUpTo = 50;
constexpr int kSmashEggUpTo = 75;

std::vector<int> AdsTimeCandidates() {
    const UserModel& user = User();
    const int best = StaticDataInterface::Egg.GetBestQuality(user.mCatchLevel);
    // When the best quality is already the lowest one, `best + 1` would fall outside the range, so
    // this case draws from that quality alone.
    if (best == Constant::Cock_Quality_Min)
        return StaticDataInterface::Egg.GetMaxQualityCocks(user.mCatchLevel, OpenModuleType::None, user.mWeatherType);
    // A roll of 60 keeps the best quality; 61 takes the next lower one, whose number is one
    // higher.
    const int quality = PercentRoll() <= kAdsBestQualityPercent ? best : best + 1;
    return StaticDataInterface::Egg.GetCatchCocksByQuality(quality, true, user.mWeatherType);
}

// An id outside the four tutorial eggs yields nothing, which sends Hatch on to its random draw.
std::optional<GuideCock> CockInGuideEgg(int eggID) {
    switch (eggID) {
        case Constant::Guide_First_Egg_ID: return GuideCock::For(GuideCockRole::FirstEgg);
        case Constant::Guide_Third_Egg_ID: return GuideCock::For(GuideCockRole::ThirdEgg);
        case Constant::Guide_Four_Egg_ID: return GuideCock::For(GuideCockRole::FourthEgg);
        case Constant::Guide_Five_Egg_ID: return GuideCock::For(GuideCockRole::FifthEgg);
        default: return std::nullopt;
    }
}

// `growth` keeps its default wherever Hatch names only a species; tutorial roosters bring a fixed
// value.
struct Hatchling {
    int cockID = 0;
    int growth = ApiHelper::kRollGrowth;
};

// The order of the tests matters: in ad time even a tutorial egg id hatches from the ad-time
// candidates.
Hatchling Hatch(int eggID, bool isAdsTime, int mode) {
    if (isAdsTime) return {RandomHelper::RandomItem(AdsTimeCandidates())};
    if (const auto fixed = CockInGuideEgg(eggID)) return {fixed->cockID, fixed->growth};
    return {RandomHelper::RandomItem(StaticDataInterface::Egg.GetCatchCocks(eggID, mode, User().mWeatherType))};
}

PropsAmount DropMechaPart(bool isAdsTime) {
    const auto* hill = StaticDataInterface::Catch.GetCatch(User().mCatchLevel);
    if (!hill || !GameFunction::IsModuleOpen(OpenModuleType::Combo)) return {};
    // A probability of 5 drops a part on rolls below 5, and in ad time on rolls below 20.
    if (PercentRoll() >= hill->ComboCockPropProbability * (isAdsTime ? kAdsPartMultiple : 1)) return {};

    const int partID = StaticDataInterface::Props.GetComboProps();
    if (partID == 0) return {};
    // The part is granted here; the returned pair only reports it, and an id of 0 means that none
    // dropped.
    User().UpdateProps(partID, 1);
    User().OpenComboCock();
    return {partID, 1};
}

}  // namespace

// `number` is a signed change: with 3 energy, -3 passes and -4 does not.
bool ApiHelper::CatchEnergyIsEnoug(int number) {
    return User().mCatchEnergy + number >= 0;
}

void ApiHelper::UpdateCatchEnergy(int costEnergy, const ResultCallback<>& callback) {
    if (!CatchEnergyIsEnoug(costEnergy)) return Refuse(callback, "抓捕能量不足");
    User().UpdateCatchEnergy(costEnergy);
    Done(callback);
}

// Tests the roster as it would be after the arrivals: with 10 slots and 9 roosters, 1 more fits
// and 2 do not.
bool ApiHelper::CockSlotIsEnough(int count) {
    return User().mCockSlotNumber >= std::ssize(User().mCocks) + count;
}

void ApiHelper::EntryCatch(int catchModel, const ResultCallback<>& callback) {
    if (catchModel == Catching::kWildMode) UpdateCatchEnergy(-1);
    DataAnalyticsManager::Instance().CatchData(kAnalyticsEntered);
    Done(callback);
}

void ApiHelper::CatchEgg(int eggID, int slingID, bool isAdsTime, int modle,
                         const ResultCallback<int64_t, int, int>& callback) {
    // Drawn with the mode as passed in; the tutorial override below affects only the part drop and
    // the rooster's kind.
    const Hatchling hatchling = Hatch(eggID, isAdsTime, modle);
    // An ad-time catch uses up no slingshot.
    if (!isAdsTime) User().UpdateProps(slingID, -1);

    // The fifth tutorial egg hatches as in the wild mode, wherever it is shot.
    const int mode = !isAdsTime && eggID == Constant::Guide_Five_Egg_ID ? Catching::kWildMode : modle;
    const PropsAmount part = mode == Catching::kForbiddenMode ? DropMechaPart(isAdsTime) : PropsAmount{};
    DataAnalyticsManager::Instance().CatchData(kAnalyticsCaught);

    const CockKindType kind = mode == Catching::kWildMode ? CockKindType::Wild : CockKindType::None;
    // The lambda captures `part` and `callback` by reference, so it has to run before CatchEgg
    // returns.
    ReceiveCatchCock(hatchling.cockID, 0, GainCockPath::Catch, kind, hatchling.growth, [&](int code, int64_t cockUID) {
        if (callback) callback(code, cockUID, part.id, part.count);
    });
}

int ApiHelper::PayGoldEgg() {
    const auto* event = StaticDataInterface::EggEvent.GetEggEvent(kGoldEggEvent);
    const float multiple = event ? Utils::FloatParseByString(event->Multiple) : 0;
    const int unit = StaticDataInterface::GoldHelper.GetGold(User().mGameGroupID);
    // A multiple of 1.5 on a unit of 250 pays 375, and any fraction is cut off. Without the
    // event's row the multiple is 0 and so is the payment.
    const auto gold = static_cast<int>(multiple * static_cast<float>(unit));
    UpdateGold(gold);
    return gold;
}

int ApiHelper::PayDiamondEgg() {
    const auto* event = StaticDataInterface::EggEvent.GetEggEvent(kDiamondEggEvent);
    const int diamonds = event ? Utils::IntParseByString(event->DiamondCount) : 0;
    UpdateDiamond(diamonds);
    return diamonds;
}

// A miss uses up the slingshot just as an ordinary catch does.
void ApiHelper::MissEgg(int slingID) {
    User().UpdateProps(slingID, -1);
}

namespace EggOdds {

int DrawOrdinary(int catchLevel, int modle) {
    std::vector<int> ids, weights;
    for (const int id : StaticDataInterface::Catch.GetCatchEggs(catchLevel)) {
        const auto* egg = StaticDataInterface::Egg.GetEgg(id);
        // Skipping before either push keeps `ids` and `weights` parallel.
        if (!egg) continue;
        ids.push_back(id);
        weights.push_back(modle == Catching::kWildMode ? egg->Weight : egg->ForbiddenAreaWeight);
    }
    return RandomHelper::RandomItemByWeights(ids, weights);
}

int DrawAdsTime(int catchLevel) {
    const std::vector<int> unlocked = StaticDataInterface::Catch.GetCatchEggs(catchLevel);
    // The minimum of an empty range is undefined, so a level without eggs returns 0 first.
    if (unlocked.empty()) return 0;
    const int best = std::ranges::min(unlocked);
    // If the best unlocked egg is 4, the better one is 3. At the top quality the clamp makes both
    // the same egg, and the weights no longer matter.
    const int better = std::max(best - 1, Constant::Cock_Quality_Max);
    return RandomHelper::RandomItemByWeights<int>({best, better}, {kAdsEggBestWeight, kAdsEggBetterWeight});
}

int DrawEvent() {
    // The bounds are cumulative: 0 to 25 is gold, 26 to 50 diamonds, 51 to 75 smashing, and 76 to
    // 100 rock-paper-scissors.
    const int roll = RandomHelper::RandomRange(0, 100);
    if (roll <= kGoldEggUpTo) return Constant::Gold_Egg_ID;
    if (roll <= kDiamondEggUpTo) return Constant::Diamond_Egg_ID;
    return roll <= kSmashEggUpTo ? Constant::Event_Smash_Egg_ID : Constant::Event_Mora_Egg_ID;
}

// Each step of egg quality halves the chance and each step of slingshot quality doubles it. For
// the lowest egg quality, a slingshot of quality 0 gives 0.5 and quality 1 gives 1; the result can
// exceed 1, which RollCatch treats as certain.
float CatchChance(int eggID, int slingQuality) {
    return static_cast<float>(std::pow(0.5, Constant::Cock_Quality_Min + 1 - eggID - slingQuality));
}

bool RollCatch(int eggID, int slingID) {
    const auto* sling = StaticDataInterface::Props.GetProps(slingID);
    // A slingshot missing from the table counts as quality 0.
    return RandomHelper::RandomRange(0.0f, 1.0f) <= CatchChance(eggID, sling ? sling->Quality : 0);
}

}  // namespace EggOdds

}  // namespace gf
