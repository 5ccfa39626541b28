#include "model/rules/CatchRules.h"
#include "model/ResultCode.h"
#include "model/formulas/Eligibility.h"
#include "model/rules/CockRules.h"
#include "model/rules/GuideCock.h"
#include "model/rules/RuleSupport.h"
#include "services/DataAnalyticsManager.h"
#include "tables/GameEnums.h"
#include "tables/catching/StaticCatch.h"
#include "tables/catching/StaticEgg.h"
#include "tables/economy/StaticProps.h"

namespace gf {

using namespace rules;

namespace {

// The first mode costs energy and gives wild roosters; the second can drop mecha parts.
constexpr int kWildMode = 1;
constexpr int kPartsMode = 2;

constexpr int kAdsBestQualityPercent = 60;
constexpr int kAdsPartMultiple = 4;

constexpr int kAnalyticsEntered = 0;
constexpr int kAnalyticsCaught = 2;

std::vector<int> AdsTimeCandidates() {
    const UserModel& user = User();
    const int best = StaticDataInterface::Egg.GetBestQuality(user.mCatchLevel);
    if (best == Constant::Cock_Quality_Min)
        return StaticDataInterface::Egg.GetMaxQualityCocks(user.mCatchLevel, OpenModuleType::None, user.mWeatherType);
    const int quality = PercentRoll() <= kAdsBestQualityPercent ? best : best + 1;
    return StaticDataInterface::Egg.GetCatchCocksByQuality(quality, true, user.mWeatherType);
}

std::optional<GuideCock> CockInGuideEgg(int eggID) {
    switch (eggID) {
        case Constant::Guide_First_Egg_ID: return GuideCock::For(GuideCockRole::FirstEgg);
        case Constant::Guide_Third_Egg_ID: return GuideCock::For(GuideCockRole::ThirdEgg);
        case Constant::Guide_Four_Egg_ID: return GuideCock::For(GuideCockRole::FourthEgg);
        case Constant::Guide_Five_Egg_ID: return GuideCock::For(GuideCockRole::FifthEgg);
        default: return std::nullopt;
    }
}

struct Hatchling {
    int cockID = 0;
    int growth = ApiHelper::kRollGrowth;
};

Hatchling Hatch(int eggID, bool isAdsTime, int mode) {
    if (isAdsTime) return {RandomHelper::RandomItem(AdsTimeCandidates())};
    if (const auto fixed = CockInGuideEgg(eggID)) return {fixed->cockID, fixed->growth};
    return {RandomHelper::RandomItem(StaticDataInterface::Egg.GetCatchCocks(eggID, mode, User().mWeatherType))};
}

PropsAmount DropMechaPart(bool isAdsTime) {
    const auto* hill = StaticDataInterface::Catch.GetCatch(User().mCatchLevel);
    if (!hill || !GameFunction::IsModuleOpen(OpenModuleType::Combo)) return {};
    if (PercentRoll() >= hill->ComboCockPropProbability * (isAdsTime ? kAdsPartMultiple : 1)) return {};

    const int partID = StaticDataInterface::Props.GetComboProps();
    if (partID == 0) return {};
    User().UpdateProps(partID, 1);
    User().OpenComboCock();
    return {partID, 1};
}

}  // namespace

bool ApiHelper::CatchEnergyIsEnoug(int number) {
    return User().mCatchEnergy + number >= 0;
}

void ApiHelper::UpdateCatchEnergy(int costEnergy, const ResultCallback<>& callback) {
    if (!CatchEnergyIsEnoug(costEnergy)) return Refuse(callback, "抓捕能量不足");
    User().UpdateCatchEnergy(costEnergy);
    Done(callback);
}

bool ApiHelper::CockSlotIsEnough(int count) {
    return User().mCockSlotNumber >= std::ssize(User().mCocks) + count;
}

void ApiHelper::EntryCatch(int catchModel, const ResultCallback<>& callback) {
    if (catchModel == kWildMode) UpdateCatchEnergy(-1);
    DataAnalyticsManager::Instance().CatchData(kAnalyticsEntered);
    Done(callback);
}

void ApiHelper::CatchEgg(int eggID, int slingID, bool isAdsTime, int modle,
                         const ResultCallback<int64_t, int, int>& callback) {
    const Hatchling hatchling = Hatch(eggID, isAdsTime, modle);
    if (!isAdsTime) User().UpdateProps(slingID, -1);

    // The fifth tutorial egg hatches as in the wild mode, wherever it is shot.
    const int mode = !isAdsTime && eggID == Constant::Guide_Five_Egg_ID ? kWildMode : modle;
    const PropsAmount part = mode == kPartsMode ? DropMechaPart(isAdsTime) : PropsAmount{};
    DataAnalyticsManager::Instance().CatchData(kAnalyticsCaught);

    const CockKindType kind = mode == kWildMode ? CockKindType::Wild : CockKindType::None;
    ReceiveCatchCock(hatchling.cockID, 0, GainCockPath::Catch, kind, hatchling.growth, [&](int code, int64_t cockUID) {
        if (callback) callback(code, cockUID, part.id, part.count);
    });
}

}  // namespace gf
