/*
 * Assembles mecha roosters out of an old rooster and a recipe's materials, and spends the same
 * recipe again to strengthen a mecha already owned. CommboCock and StrengthenCock both test the
 * materials with CockComboPropsIsEnough and pay with CostComboCockProps near the end, so a refusal
 * costs the player nothing. The two exclude each other through FindBySpecies: assembly refuses a
 * species that it finds, and strengthening needs one.
 */
#include "model/rules/MechaRules.h"
#include "engine/core/Log.h"
#include "model/ResultCode.h"
#include "model/rules/CockRules.h"
#include "model/rules/ResourceRules.h"
#include "model/rules/RuleSupport.h"
#include "tables/GameEnums.h"
#include "tables/roosters/StaticComboCock.h"

namespace gf {

using namespace rules;

namespace {

// The UID of the first owned rooster of the species, or 0.
int64_t FindBySpecies(int cockID) {
    // The map is keyed by UID, so finding a species takes a walk over the roosters.
    for (const auto& [uid, cock] : User().mCocks) {
        if (cock->ID == cockID) return uid;
    }
    return 0;
}

}  // namespace

bool ApiHelper::CockComboPropsIsEnough(int cockID, bool isShowTip) {
    const auto* recipe = StaticDataInterface::ComboCock.GetComboCock(cockID);
    if (!recipe) {
        Log::Error("机甲斗鸡找不到id:{}", cockID);
        return false;
    }
    for (const auto& [id, count] : ParsePropsAmounts(recipe->PropId, recipe->PropCount)) {
        // The check stays silent for each item, so a short recipe gives one tip at the first
        // missing material instead of a dialog per item.
        if (PropsIsEnough(id, count, false)) continue;
        if (isShowTip) Presenter::Current().ShowTip("合成材料不足");
        return false;
    }
    return true;
}

void ApiHelper::CostComboCockProps(int cockID) {
    const auto* recipe = StaticDataInterface::ComboCock.GetComboCock(cockID);
    if (!recipe) return Log::Error("机甲斗鸡材料不存在：{}", cockID);
    // Goes straight to the user model and tests no balance here, so callers must have passed
    // CockComboPropsIsEnough first. A recipe count of 5 is applied as -5.
    for (const auto& [id, count] : ParsePropsAmounts(recipe->PropId, recipe->PropCount)) User().UpdateProps(id, -count);
}

void ApiHelper::CommboCock(int64_t oldCockUID, int comboCockID, const ResultCallback<>& callback) {
    if (!User().FindCock(oldCockUID)) return Refuse(callback, "不存在的无毛鸡");
    if (IsCockMating(oldCockUID)) return Refuse(callback, kCannotAssembleTip);
    if (FindBySpecies(comboCockID) != 0) return RefuseThenTip(callback, "已拥有该斗鸡，请去强化");
    if (!CockComboPropsIsEnough(comboCockID, true)) return Refuse(callback);
    // The gift comes before the costs because it can fail: on 0 the old rooster and the materials
    // are still there.
    if (GiveCock(comboCockID, GainCockPath::Combo, CockKindType::Combo) == 0) return Refuse(callback);

    User().RemoveMyCock(oldCockUID);
    CostComboCockProps(comboCockID);
    Done(callback);
}

void ApiHelper::StrengthenCock(int cockID, const ResultCallback<>& callback) {
    if (!CockComboPropsIsEnough(cockID, true)) return Refuse(callback);
    const int64_t cockUID = FindBySpecies(cockID);
    if (cockUID == 0) return RefuseThenTip(callback, "还未获得该斗鸡");

    User().StrengthenCock(cockUID);
    User().UpdateSampleTaskByCombo(cockID);
    CostComboCockProps(cockID);
    Done(callback);
}

void ApiHelper::StrengthenCockTalent(int64_t cockUID, const std::string& talentID, int talentStar,
                                     const ResultCallback<>& callback) {
    if (!User().FindCock(cockUID)) return RefuseThenTip(callback, "当前斗鸡不存在");
    User().StrengthenCockTalent(cockUID, talentID, talentStar);
    Done(callback);
}

}  // namespace gf
