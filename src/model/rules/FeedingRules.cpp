/*
 * Feeds items to a rooster, one at a time or as many as the next level takes. Both entry points
 * check the stock, the rooster and the item, apply the effect through User() and only then let
 * ConsumeFeed take the items and report the task. A Refusal carries the tip back to the caller,
 * and an empty one means that the effect has already happened.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "model/ResultCode.h"
#include "model/formulas/Prices.h"
#include "model/formulas/Stats.h"
#include "model/formulas/TaskRouter.h"
#include "model/records/CockInfo.h"
#include "model/rules/FeedingRules.h"
#include "model/rules/ResourceRules.h"
#include "model/rules/RuleSupport.h"
#include "tables/GameEnums.h"
#include "tables/economy/StaticProps.h"
#include "tables/roosters/StaticCockGeneration.h"
#include "tables/roosters/StaticCockLevel.h"

namespace gf {

using namespace rules;

namespace {

// The last two digits of a growth item's id name its property: 01 to 04 in order, 05 a random one.
constexpr int kAnyPropertySuffix = 5;
// Read with the same index as kCockProperties, so the two must keep the same order.
constexpr std::array kPropertyNames = {"攻击", "防御", "耐力", "气势"};
constexpr const char* kNotFoodTip = "该道具不能喂养斗鸡";

// Why feeding is refused, or nothing when the item has been applied.
using Refusal = std::optional<std::string>;

float GrowthCap(const MyCockInfo& cock) {
    const auto* generation = StaticDataInterface::CockGeneration.GetCockGeneration(cock.childIndex);
    // Corrected for Cock_Quality_Max and not for the rooster's own quality, so all species of a
    // generation share one cap.
    return GameFunction::GetCockGrowValueCorrection(generation ? generation->MaxQualifications : 0,
                                                    Constant::Cock_Quality_Max);
}

// The cap only decides whether an item may be fed: the last one may overshoot it.
Refusal FeedGrowth(const MyCockInfo& cock, const Static_Props_t& item) {
    const float cap = GrowthCap(cock);
    const int suffix = item.ID % 100;
    if (suffix == kAnyPropertySuffix) {
        // Only properties below the cap enter the draw, so a random item cannot land on one that
        // is already full.
        std::vector<CockPropertyType> open;
        for (const CockPropertyType property : kCockProperties) {
            if (cock.GetGrowth(property) < cap) open.push_back(property);
        }
        if (open.empty()) return "所有资质已达上限";
        User().CockUpPropertyGrow(cock.UID, RandomHelper::RandomItem(open), item.Parameter);
    } else if (suffix >= 1 && suffix < kAnyPropertySuffix) {
        // The suffix is 1 to 4 here: an id that ends in 03 reads index 2 of both arrays.
        const CockPropertyType property = kCockProperties[suffix - 1];
        if (cock.GetGrowth(property) >= cap) return fmt::format("{}资质已达上限", kPropertyNames[suffix - 1]);
        User().CockUpPropertyGrow(cock.UID, property, item.Parameter);
    } else {
        return kNotFoodTip;
    }
    return std::nullopt;
}

Refusal Feed(const MyCockInfo& cock, const Static_Props_t& item) {
    const auto type = static_cast<PropsType>(item.Type);
    if (type == PropsType::CockProperty) return FeedGrowth(cock, item);
    // An item that would do nothing is kept, not eaten.
    if (type != PropsType::CockUpLevel && type != PropsType::CockExp) return kNotFoodTip;

    // Applies to levels and experience only. Growth items were handled above and still work at the
    // top level.
    if (StaticDataInterface::CockLevel.IsCockMaxLevel(cock.level)) return kMaxLevelTip;
    if (type == PropsType::CockUpLevel) {
        User().CockUpLevel(cock.UID, item.Parameter);
    } else {
        // Experience passes through the feeding efficiency first, while a level item's parameter
        // is used as it stands.
        User().AddCockExp(cock.UID, static_cast<float>(GameFunction::GetFeedEfficiencyRealExp(item.Parameter)));
    }
    return std::nullopt;
}

bool HasFeed(int propsID) {
    if (ApiHelper::PropsIsEnough(propsID, 1, true)) return true;
    // The player is told of the shortage here, which is why callers refuse without a tip.
    Presenter::Current().ShowShortage(PropsType::CockExp);
    return false;
}

Refusal CheckCockAndItem(int64_t cockUID, int propsID) {
    // The feeding operations use both lookups without a further test, so this check must come
    // before them.
    if (!User().FindCock(cockUID)) return fmt::format("不存在斗鸡id：{}", cockUID);
    if (!StaticDataInterface::Props.GetProps(propsID)) return fmt::format("不存在道具id：{}", propsID);
    return std::nullopt;
}

void ConsumeFeed(int propsID, int count, const ResultCallback<>& callback) {
    User().UpdateProps(propsID, -count);
    // One call reports one feeding, however many items it took.
    GameFunction::ExecTaskEvent(TaskType::FeedingCookOnce, 0, 1);
    Done(callback);
}

}  // namespace

void ApiHelper::FeedingCock(int64_t cockUID, int propsID, const ResultCallback<>& callback) {
    if (const Refusal tip = CheckCockAndItem(cockUID, propsID)) return Refuse(callback, *tip);
    if (!HasFeed(propsID)) return Refuse(callback);
    // The effect comes before the payment, so a refusal costs no item.
    if (const Refusal tip = Feed(*User().FindCock(cockUID), *StaticDataInterface::Props.GetProps(propsID)))
        return Refuse(callback, *tip);
    ConsumeFeed(propsID, 1, callback);
}

void ApiHelper::FeedOnceUpLevel(int64_t cockUID, int propsID, const ResultCallback<>& callback) {
    if (!HasFeed(propsID)) return Refuse(callback);
    if (const Refusal tip = CheckCockAndItem(cockUID, propsID)) return Refuse(callback, *tip);
    const auto cock = User().FindCock(cockUID);
    const auto* item = StaticDataInterface::Props.GetProps(propsID);
    if (item->Type != Code(PropsType::CockExp)) return Refuse(callback, kNotFoodTip);
    if (StaticDataInterface::CockLevel.IsCockMaxLevel(cock->level)) return Refuse(callback, kMaxLevelTip);

    const float needed =
        static_cast<float>(StaticDataInterface::CockLevel.GetCockExpByLevel(cock->level)) - cock->curExp;
    const int expPerItem = GameFunction::GetFeedEfficiencyRealExp(item->Parameter);
    // If a level takes 1000, the rooster has 250 and an item gives 100, 750 are needed, which is
    // 7.5 items, rounded up to 8. The max keeps an item worth 0 from dividing by zero.
    const double wanted = std::ceil(double{needed} / std::max(expPerItem, 1));
    // A stock of 5 cuts those 8 down to 5, and a rooster already past the requirement gets 0.
    // Clamping before the cast keeps a huge quotient within the range of int.
    const int count = static_cast<int>(std::clamp<double>(wanted, 0, User().GetPropsCount(propsID)));
    // Multiplied in 64 bits, as a large stock of strong items could overflow an int.
    User().AddCockExp(cockUID, static_cast<float>(int64_t{count} * expPerItem));
    ConsumeFeed(propsID, count, callback);
}

}  // namespace gf
