/*
 * Polls the player's unit on each update and mirrors its two alternating basic attacks in three
 * icons, with masks for the cooldown. While no basic attack is running, it copies the attack pair
 * and the index of the current one, then redraws the icons. During an attack that copy stays
 * frozen, and a click on an icon reads the same copy, so the tip matches what is on display.
 */
#include "battle/hud/NormalSkillInfo.h"

#include "battle/BattleManager.h"
#include "battle/controls/PlayerController.h"
#include "combat/engine/BattleContext.h"
#include "combat/engine/rooster/CustomAIComponent.h"
#include "combat/engine/rooster/CustomBehaviorComponent.h"
#include "combat/engine/units/AttackComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "framework/core/AudioManager.h"
#include "widgets/Display.h"

namespace gf {

using namespace Brav::Combat;

namespace {

// The index lives in one of two places: with the AI during auto battle, with the player controller
// otherwise. BattleManager::Instance must exist, as it is used unchecked.
size_t AttackIndexOf(const UnitEntity& unit) {
    const BattleManager& director = *BattleManager::Instance;
    return director.mIsAutoBattle ? AIOf(unit).mNormalAttackIndex : director.mPlayerController->mNormalAttackIndex;
}

}  // namespace

void NormalSkillInfo::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mSkillIcon1, mSkillIcon2, mSkillIcon3, mSkillMask1, mSkillMask2, mSkillMask3, mNormalAttackSkill);
    GF_HANDLER(fields, ButtonClick, "CurAttack", "NextAttack");
}

void NormalSkillInfo::Update() {
    const UnitEntity* unit = BattleContext::Instance ? BattleContext::Instance->mPlayerUnit : nullptr;
    if (!unit) return;
    const CustomBehaviorComponent& rooster = BehaviorOf(*unit);
    const bool isAttacking = rooster.IsInBasicAttack();

    // The icons keep their order until the attack is over.
    if (!isAttacking) {
        // at() throws if the rooster has fewer than two basic attacks.
        mCurSkills = {rooster.mNormalAttackList.at(0), rooster.mNormalAttackList.at(1)};
        // Current() indexes the pair unchecked, so this must be 0 or 1. Next() wraps round: from 1
        // it leads back to 0.
        mSkillIndex = AttackIndexOf(*unit);
        ShowIcons();
    }
    if (!BattleContext::Instance->mIsRunning()) return;
    // The mask is full during the attack and then follows the interval's share of the total: 0.3
    // of 1.2 gives 0.25.
    const float cooldown =
        isAttacking ? 1 : unit->mAttackComponent->mAttackIntervalTime / AttackComponent::GetTotalCoolTime();
    // All three masks are switched on, but only the two over the current attack get a fill amount
    // here.
    for (const auto& mask : {mSkillMask1, mSkillMask2, mSkillMask3}) mask->SetActive(true);
    mSkillMask1->SetFillAmount(cooldown);
    mSkillMask3->SetFillAmount(cooldown);
}

void NormalSkillInfo::ShowIcons() {
    Display::ShowAttackIcon(Code(Current()), mNormalAttackSkill, *mSkillIcon1);
    Display::ShowAttackIcon(Code(Next()), mNormalAttackSkill, *mSkillIcon2);
    Display::ShowAttackIcon(Code(Current()), mNormalAttackSkill, *mSkillIcon3);
}

void NormalSkillInfo::ButtonClick(const std::string& button) {
    const AttackType attack = button == "CurAttack" ? Current() : Next();
    // Only melee attacks have a tip; for others the click stays silent too.
    if (!IsMelee(attack)) return;
    AudioManager::PlayDefaultClickSound();
    Display::OpenAttackTip(Code(attack));
}

}  // namespace gf
