/*
 * Enters the battle engine's types in its registries through one function,
 * RegisterCombatEngineModule. Views, effects, bullets and data records go in by type alone.
 * Behaviors, conditions, actions and talent kinds go in with a label and a number as well, each
 * through the attribute class of its own family. For actions these entries are read back at run
 * time: ActionBase takes its label and rank from here, and EventData::AddAction creates a record
 * from the label that an author chose.
 */
#include "combat/engine/CombatEngineModule.h"

#include "combat/engine/BattleConfigData.h"
#include "combat/engine/BattleContext.h"
#include "combat/engine/actions/ActionBase.h"
#include "combat/engine/actions/Action_CockAttacked.h"
#include "combat/engine/actions/Action_CockRangeDamage.h"
#include "combat/engine/actions/BasicActions.h"
#include "combat/engine/ai/BehaviorBase.h"
#include "combat/engine/ai/UnitAIDataConfig.h"
#include "combat/engine/data/BuffDataObject.h"
#include "combat/engine/data/PropDataObject.h"
#include "combat/engine/data/RegistryAttribute.h"
#include "combat/engine/data/SkillDataObject.h"
#include "combat/engine/data/UnitDataObject.h"
#include "combat/engine/effects/BattleMask.h"
#include "combat/engine/effects/EffectBase.h"
#include "combat/engine/effects/SequenceAnim.h"
#include "combat/engine/kit/BulletBase.h"
#include "combat/engine/kit/ColliderBase.h"
#include "combat/engine/rooster/AttackListenner.h"
#include "combat/engine/rooster/CustomGameUnitView.h"
#include "combat/engine/talents/TalentKinds.h"
#include "combat/engine/view/AnimationConfig.h"
#include "combat/engine/view/FallNumCtrl.h"
#include "combat/engine/view/GameUnitView.h"
#include "combat/engine/view/ShowBattleInfo.h"

namespace gf {

// Code that looks an action up through ActionAttribute, such as ActionBase::Label, depends on this
// having run first.
void RegisterCombatEngineModule() {
    using namespace Brav::Combat;

    // The fight and its scene.
    Register<BattleContext>();
    Register<BattleConfigData>();
    Register<AnimationConfig>();
    Register<GameUnitView>();
    Register<FallNumCtrl>();
    Register<CustomShowBattleInfo>();
    Register<CustomGameUnitView>();
    Register<AttackListenner>();

    // Effects.
    Register<EffectNormal>();
    Register<SequenceAnim>();
    Register<BattleMask>();

    // General bullets and colliders.
    Register<BulletNormal>();
    Register<BulletCollider>();
    Register<BulletInertialTracking>();
    Register<ColliderNormal>();
    Register<CollisionListener>();

    // Records.
    Register<UnitDataObject>();
    Register<SkillDataObject>();
    Register<BuffDataObject>();
    Register<PropDataObject>();
    BehaviorAttribute::Register<BehaviorNormal>("普通行为", 0);

    // Conditions, ranked by their AIConditionType.
    AIConditionAttribute::Register<AICondition_TargetNull>("目标是否为空", 1);
    AIConditionAttribute::Register<AICondition_TargetDist>("目标距离", 2);
    AIConditionAttribute::Register<AICondition_EnnemyDist>("敌人距离", 3);

    // Actions.
    ActionAttribute::Register<ActionTag>("添加标签", 0);
    // ActionGotoTag adds nothing to ActionTag but its class, and the class is what tells a jump
    // from a place, so it needs an entry of its own.
    ActionAttribute::Register<ActionGotoTag>("跳转标签", 1);
    // This label serves the list of choices; a record of this class shows its delay instead,
    // because ActionDelayTime overrides Label. The number is the rank that ActionType returns,
    // here 2.
    ActionAttribute::Register<ActionDelayTime>("延迟时间", 2);
    ActionAttribute::Register<Action_WaitTime>("等待时间", 1);
    ActionAttribute::Register<Action_CockAttacked>("被攻击", 1);
    ActionAttribute::Register<Action_CockHeavyAttack>("鸡普攻", 1);
    ActionAttribute::Register<Action_CockJumpAttack>("鸡普攻", 1);
    ActionAttribute::Register<Action_CockJumpBack>("后跳", 1);
    ActionAttribute::Register<Action_CockMove>("鸡移动", 11);
    ActionAttribute::Register<Action_CockMoveCurve>("鸡轨迹移动", 1);
    ActionAttribute::Register<Action_CockNormalAttack>("鸡普攻", 1);
    ActionAttribute::Register<Action_CockRangeDamage>("范围伤害", 1);

    // Talent kinds.
    BuffAttribute::Register<Core::BuffExpandConfigTalentAdditionalAttack>("额外伤害", 1);
    // A new talent kind needs a line here with its own config class, label and number, in the same
    // form as these.
    BuffAttribute::Register<Core::BuffExpandConfigTalentDamage>("造成伤害", 1);
    BuffAttribute::Register<Core::BuffExpandConfigTalentModifyAttribute>("修改属性", 1);
    BuffAttribute::Register<Core::BuffExpandConfigTalentReduceSkillCd>("减低技能冷却", 1);
    BuffAttribute::Register<Core::BuffExpandConfigTalentReleaseSkill>("触发释放技能", 1);
    BuffAttribute::Register<Core::BuffExpandConfigTalentSkill>("触发技能型天赋", 1);
}

}  // namespace gf
