/*
 * Refreshes a set of attribute texts on each update from one unit of the running battle: the
 * player's own when mIsSelf is set, otherwise the first enemy found for the player's team. Values
 * are read straight from the unit's attributes and nothing is kept between updates.
 */
#include "battle/hud/CockCurProperty.h"

#include "combat/engine/BattleContext.h"
#include "combat/engine/units/AttributeComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"

namespace gf {

using namespace Brav::Combat;

void CockCurProperty::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mIsSelf, mHP, mAttack, mDefense, mQiShi, mMoveSpeed, mAttackSpeed, mCritPR, mCritDamage, mMissPR,
              mFallPR, mStandUpPR, mNormalAttack, mHeavyAttack, mJumpAttack, mSkillDamage, mSkillResist);
}

void CockCurProperty::Update() {
    if (!BattleContext::Instance) return;
    const BattleContext& battle = *BattleContext::Instance;
    // Looked up anew on each update, so no unit pointer is held from one update to the next.
    // Without a battle or a unit, the texts keep what they last showed.
    const UnitEntity* unit = mIsSelf ? battle.mPlayerUnit : battle.FindFirstEnemyUnit(GroupType::SelfTeam);
    if (!unit) return;

    const AttributeComponent& attributes = *unit->mAttributeComponent;
    // A text that the layout left unbound is skipped.
    const auto show = [&attributes](Text* text, AttributeType key, std::string_view suffix = "") {
        if (text) text->SetText(fmt::format("{}{}", attributes[key], suffix));
    };
    using enum AttributeType;
    // The maximum goes in as the suffix: Hp 350 with MaxHP 500 reads "350/500".
    show(mHP, Hp, fmt::format("/{}", attributes[MaxHP]));
    show(mAttack, AttackPower);
    show(mDefense, Defense);
    show(mQiShi, Momentum);
    show(mMoveSpeed, MoveSpeed);
    show(mAttackSpeed, AttackSpeed);
    show(mCritPR, CritProbability, "%");
    show(mCritDamage, CritMultiplier, "%");
    show(mMissPR, MissPR, "%");
    show(mFallPR, FallPR, "%");
    show(mStandUpPR, StandUpPR, "%");
    show(mNormalAttack, NormalAttackDamage, "%");
    show(mHeavyAttack, HeavyAttackDamage, "%");
    show(mJumpAttack, JumpAttackDamage);
    show(mSkillDamage, SkillDamage);
    show(mSkillResist, SkillResist);
}

}  // namespace gf
