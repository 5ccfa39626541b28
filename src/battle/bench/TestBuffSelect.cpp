/*
 * Fills two lists, one with the ids of the talents and one with the buffs on the chosen side's
 * rooster. A tap in the first runs AddBuff and a tap in the second RemoveBuff, and both change the
 * rooster and its entries together. Init must run before the panel is used, and again when the
 * side changes, since mIsSelf decides which rooster is meant.
 */
#include "battle/bench/TestBuffSelect.h"

#include <algorithm>

#include "battle/bench/TestSkillItem.h"
#include "combat/engine/BattleContext.h"
#include "combat/engine/abilities/BuffAbilityEntity.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/assets/Assets.h"
#include "tables/roosters/StaticTalent.h"

namespace gf {

using namespace Brav::Combat;

void TestBuffSelect::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mAllListRoot, mUnitListRoot, mBuffItem);
}

void TestBuffSelect::Init(bool self) {
    mIsSelf = self;
    // The talents do not depend on the side, so this list is filled once. Its callback looks up
    // the rooster at the tap and so follows a later change of mIsSelf.
    if (mAllListRoot->ChildCount() == 0) {
        for (const std::string& id : StaticDataInterface::Talent.GetAllTalentIDs()) {
            TestSkillItem::Add(*mBuffItem, *mAllListRoot, id, id, [this](const std::string& id) { AddBuff(id); });
        }
    }
    mUnitBuffItems.clear();
    mUnitListRoot->DestroyChildren();
    if (const UnitEntity* rooster = Rooster()) {
        for (const BuffAbilityEntity* buff : rooster->mBuffList) ListUnitBuff(buff->mBuffData->Id);
    }
}

void TestBuffSelect::AddBuff(const std::string& buffId) {
    UnitEntity* rooster = Rooster();
    // The entries stand for what the rooster has: a second tap on the same talent finds its entry
    // and attaches nothing.
    if (!rooster || FindEntry(buffId) != mUnitBuffItems.end()) return;
    auto data = Assets::LoadRecord<BuffDataObject>("Data/Buff/Talent/Buff_" + buffId);
    if (!data) return;
    BuffAbilityEntity& buff = rooster->AttachBuffAbility(std::move(data));
    buff.mIsTanlent = true;
    buff.ActivateAbility();
    ListUnitBuff(buffId);
}

void TestBuffSelect::RemoveBuff(const std::string& buffId) {
    if (const UnitEntity* rooster = Rooster()) Entity::Destroy(rooster->GetBuffAbility(buffId));
    // On a tap, buffId refers to the entry's own mSkillId, so the search has to come before that
    // entry is destroyed.
    const auto entry = FindEntry(buffId);
    if (entry == mUnitBuffItems.end()) return;
    (*entry)->GetNode().Destroy();
    mUnitBuffItems.erase(entry);
}

UnitEntity* TestBuffSelect::Rooster() const {
    const auto& team = mIsSelf ? BattleContext::Instance->mSelfTeamList : BattleContext::Instance->mEnemyTeamList;
    return team.empty() ? nullptr : team.front();
}

void TestBuffSelect::ListUnitBuff(const std::string& buffId) {
    mUnitBuffItems.push_back(TestSkillItem::Add(*mBuffItem, *mUnitListRoot, buffId, buffId,
                                                [this](const std::string& id) { RemoveBuff(id); }));
}

std::vector<Ref<TestSkillItem>>::iterator TestBuffSelect::FindEntry(const std::string& buffId) {
    return std::ranges::find(mUnitBuffItems, buffId, [](const auto& item) { return item->mSkillId; });
}

}  // namespace gf
