/*
 * Sells slots for diamonds and upgrades four buildings for gold and materials. Each building is a
 * constant description holding pointers to its level, its upgrade method and its cost lookup, and
 * one Upgrade routine serves them all; the public functions merely choose the description. Upgrade
 * completes its checks before it takes anything. The upgrade marks read the same descriptions
 * through HasMaterialsForUpgrade, so both follow the same levels and material lists.
 */
#include <algorithm>

#include "framework/DataConstant.h"
#include "model/ResultCode.h"
#include "model/formulas/Prices.h"
#include "model/formulas/TaskRouter.h"
#include "model/rules/BuildingRules.h"
#include "model/rules/ResourceRules.h"
#include "model/rules/RuleSupport.h"
#include "services/DataAnalyticsManager.h"
#include "tables/GameEnums.h"
#include "tables/care/StaticMating.h"
#include "tables/care/StaticTrain.h"
#include "tables/catching/StaticCatch.h"
#include "tables/economy/StaticProductionTable.h"
#include "tables/roosters/StaticCockSlot.h"

namespace gf {

using namespace rules;

namespace {

// A price of 0 or less means that no further slot is for sale. The member pointer lets the three
// kinds of slot share this code, and the unlock itself runs as the action handed to Purchase along
// with the diamond price.
void UnlockSlot(int price, void (UserModel::*unlock)(), const char* seatLabel, const ResultCallback<>& callback) {
    if (price <= 0) return RefuseThenTip(callback, "已达到最大的解锁数量");
    Purchase(Constant::Diamond_ID, price, callback, [&] {
        (User().*unlock)();
        DataAnalyticsManager::Instance().UnlockSeat(seatLabel);
    });
}

// The gold is the table's figure; Upgrade turns it into the price charged through
// GetArchitectureUpLevelRealPrice.
struct UpgradeCost {
    int gold = 0;
    std::vector<PropsAmount> materials;
};

// The member pointers name the two material cells because the tables label them differently,
// `PropsID` in one and `CostPropsIDs` in another, whereas the gold column is `CostGold` in each. A
// null row gives no cost, which callers take as a level that does not exist.
template <class Row>
std::optional<UpgradeCost> CostOf(const Row* row, std::string Row::*ids, std::string Row::*counts) {
    if (!row) return std::nullopt;
    return UpgradeCost{row->CostGold, ParsePropsAmounts(row->*ids, row->*counts)};
}

// What sets one building's upgrade apart from the others'.
struct Building {
    BuildingType type;
    // A pointer to the member, not a copy of the level: it is read through User() at the moment of
    // use, so the constant description cannot go stale.
    int DataModel::*level;
    void (UserModel::*upgrade)();
    // The cost of leaving a level; none for a level that the table lacks.
    std::optional<UpgradeCost> (*costAt)(int level);
    // Upgrade appends the level number to this text.
    const char* unknownLevelTip;
    // Null sends no analytics event for the upgrade.
    const char* analyticsLabel = nullptr;
    const char* shortageTip = nullptr;  // Null names the missing item.
};

// The cost lambdas capture nothing, which is what lets them convert to the plain function pointer
// `costAt` in a constexpr object.
constexpr Building kEggHill{
    .type = BuildingType::Catch,
    .level = &DataModel::mCatchLevel,
    .upgrade = &UserModel::UpgradeLevelCatch,
    .costAt =
        [](int level) {
            return CostOf(StaticDataInterface::Catch.GetCatch(level), &Static_Catch_t::PropsID,
                          &Static_Catch_t::PropsCount);
        },
    .unknownLevelTip = "找不到当前抓捕等级",
    .analyticsLabel = DataConstant::BuildType_Catch,
};

constexpr Building kBreedingHouse{
    .type = BuildingType::Mating,
    .level = &DataModel::mMatintLevel,
    .upgrade = &UserModel::UpgradeLevelMating,
    .costAt =
        [](int level) {
            return CostOf(StaticDataInterface::Mating.GetMating(level), &Static_Mating_t::CostProps,
                          &Static_Mating_t::CostPropsCount);
        },
    .unknownLevelTip = "找不到当前繁育等级",
    .analyticsLabel = DataConstant::BuildType_Mating,
};

constexpr Building kTrainingGround{
    .type = BuildingType::Train,
    .level = &DataModel::mTrainLevel,
    .upgrade = &UserModel::UpgradeLevelTrain,
    .costAt =
        [](int level) {
            return CostOf(StaticDataInterface::Train.GetTrain(level), &Static_Train_t::CostPropsIDs,
                          &Static_Train_t::CostPropsCount);
        },
    .unknownLevelTip = "找不到训练等级",
    .analyticsLabel = DataConstant::BuildType_Train,
};

// This description has no analytics label but a shortage tip of its own, so a missing material
// gives that fixed text instead of the item's name.
constexpr Building kWorkshop{
    .type = BuildingType::PropsHouse,
    .level = &DataModel::mSlingShotLevel,
    .upgrade = &UserModel::UpgradeLevelSling,
    .costAt =
        [](int level) {
            return CostOf(StaticDataInterface::ProductionTable.GetDataByLevel(level),
                          &Static_ProductionTable_t::CostProps, &Static_ProductionTable_t::CostPropsCount);
        },
    .unknownLevelTip = "弹弓摊数据不存在：等级",
    .shortageTip = "道具不足",
};

// The row of the current level supplies the cost and the row after it proves that there is
// somewhere to go. From level 3, the cost comes from row 3, row 4 must exist, and 4 is the level
// reported to analytics and the tasks.
void Upgrade(const Building& building, bool showShortage, const ResultCallback<>& callback) {
    const int level = User().*building.level;
    const auto cost = building.costAt(level);
    if (!cost) return Refuse(callback, fmt::format("{}{}", building.unknownLevelTip, level));
    // The last row may carry a cost yet lead nowhere: in a table that ends at 10, level 9 passes
    // and level 10 stops here.
    if (!building.costAt(level + 1)) return Refuse(callback, kMaxLevelTip);

    // Computed once and used for both the test and the charge, so the two cannot differ.
    // GoldIsEnough takes a signed change, hence the minus, while PropsIsEnough takes the count
    // needed.
    const int price = GameFunction::GetArchitectureUpLevelRealPrice(cost->gold);
    if (!ApiHelper::GoldIsEnough(-price, showShortage)) return Refuse(callback);
    for (const auto& [id, count] : cost->materials) {
        if (!ApiHelper::PropsIsEnough(id, count, showShortage))
            return Refuse(callback, building.shortageTip ? building.shortageTip : ShortageTip(id));
    }

    // Nothing has been taken before this point, so a refusal over the third material leaves the
    // gold and the first two untouched.
    ApiHelper::UpdateGold(-price);
    for (const auto& [id, count] : cost->materials) ApiHelper::UpdateProps(id, -count);
    (User().*building.upgrade)();
    // `level` is a copy made before the upgrade, so the level reached is still `level + 1` here.
    if (building.analyticsLabel) DataAnalyticsManager::Instance().UpgradeBuild(building.analyticsLabel, level + 1);
    GameFunction::ExecTaskEvent(TaskType::UpgradeBuildOnce, Code(building.type), level + 1);
    Done(callback);
}

// Asks with `false` so that drawing a mark raises no shortage message. The cost is tested before
// its materials are read, and a level that needs no materials passes, since all_of holds for an
// empty list.
bool HasMaterialsForUpgrade(const Building& building) {
    const int level = User().*building.level;
    const auto cost = building.costAt(level);
    return cost && building.costAt(level + 1) && std::ranges::all_of(cost->materials, [](const PropsAmount& material) {
               return ApiHelper::PropsIsEnough(material.id, material.count, false);
           });
}

}  // namespace

// The current slot count selects the price, so the count must be read before the purchase raises
// it.
void ApiHelper::UnlcokCockSlot(const ResultCallback<>& callback) {
    UnlockSlot(StaticDataInterface::CockSlot.GetCockSlotPrice(User().mCockSlotNumber), &UserModel::UnlockCockSlot,
               DataConstant::UnlockSeat_Cock, callback);
}

void ApiHelper::UnlockMatingSlot(const ResultCallback<>& callback) {
    UnlockSlot(StaticDataInterface::CockSlot.GetMatingSlotPrice(User().mMatingSlotNumber), &UserModel::UnlockMatingSlot,
               DataConstant::UnlockSeat_Mating, callback);
}

void ApiHelper::UnlockTarinSlot(const ResultCallback<>& callback) {
    UnlockSlot(StaticDataInterface::CockSlot.GetTrainSlotPrice(User().mTrainSlotNumber), &UserModel::UnlockTarinSlot,
               DataConstant::UnlockSeat_Train, callback);
}

// During the guide the checks are told not to show a shortage; the callback still receives the
// refusal.
void ApiHelper::UpgradeLevelCatch(bool isHasGuide, const ResultCallback<>& callback) {
    Upgrade(kEggHill, !isHasGuide, callback);
}

void ApiHelper::UpgradeMating(const ResultCallback<>& callback) {
    Upgrade(kBreedingHouse, true, callback);
}

void ApiHelper::UpgradeLevelTrain(const ResultCallback<>& callback) {
    Upgrade(kTrainingGround, true, callback);
}

void ApiHelper::UpgradeLevelSling(const ResultCallback<>& callback) {
    Upgrade(kWorkshop, true, callback);
}

bool GameFunction::BuildingCatchIsCanUpLevel() {
    return HasMaterialsForUpgrade(kEggHill);
}

bool GameFunction::BuildingMatingIsCanUpLevel() {
    return HasMaterialsForUpgrade(kBreedingHouse);
}

bool GameFunction::BuildingTrainIsCanUpLevel() {
    return HasMaterialsForUpgrade(kTrainingGround);
}

bool GameFunction::BuildingPropsHouseIsCanUpLevel() {
    return HasMaterialsForUpgrade(kWorkshop);
}

}  // namespace gf
