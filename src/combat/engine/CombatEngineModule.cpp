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
#include "combat/engine/data/SkillDataObject.h"
#include "combat/engine/data/UnitDataObject.h"
#include "combat/engine/effects/BattleMask.h"
#include "combat/engine/effects/EffectBase.h"
#include "combat/engine/effects/SequenceAnim.h"
#include "combat/engine/kit/BulletBase.h"
#include "combat/engine/kit/ColliderBase.h"
#include "combat/engine/rooster/AttackListenner.h"
#include "combat/engine/rooster/CustomGameUnitView.h"
#include "combat/engine/talents/TalentConfigs.h"
#include "combat/engine/view/AnimationConfig.h"
#include "combat/engine/view/FallNumCtrl.h"
#include "combat/engine/view/GameUnitView.h"
#include "combat/engine/view/ShowBattleInfo.h"
#include "engine/scene/Registry.h"

namespace gf {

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
    Register<BehaviorNormal>();
    Register<AICondition_TargetNull>();
    Register<AICondition_TargetDist>();
    Register<AICondition_EnnemyDist>();

    // Actions.
    Register<ActionTag>();
    Register<ActionGotoTag>();
    Register<ActionDelayTime>();
    Register<Action_WaitTime>();
    Register<Action_CockMove>();
    Register<Action_CockMoveCurve>();
    Register<Action_CockNormalAttack>();
    Register<Action_CockHeavyAttack>();
    Register<Action_CockJumpAttack>();
    Register<Action_CockJumpBack>();
    Register<Action_CockAttacked>();
    Register<Action_CockRangeDamage>();

    // Talent kinds.
    Register<BuffExpandConfigTalentAdditionalAttack>();
    Register<BuffExpandConfigTalentDamage>();
    Register<BuffExpandConfigTalentModifyAttribute>();
    Register<BuffExpandConfigTalentReduceSkillCd>();
    Register<BuffExpandConfigTalentReleaseSkill>();
    Register<BuffExpandConfigTalentSkill>();
}

}  // namespace gf
