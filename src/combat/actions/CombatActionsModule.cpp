#include "combat/actions/CombatActionsModule.h"

#include "combat/actions/motions/SkillMotions.h"
#include "combat/actions/projectiles/Projectiles.h"
#include "combat/actions/skills/BodySkills.h"
#include "combat/actions/skills/ChannelledSkills.h"
#include "combat/actions/skills/CompositeSkills.h"
#include "combat/actions/skills/VolleySkills.h"
#include "engine/scene/Registry.h"

namespace gf {

void RegisterCombatActionsModule() {
    using namespace Brav::Combat;

    // Motions.
    Register<Action_CockMoveLine>();
    Register<Action_CockMoveAttract>();
    Register<Action_CockJumpIn>();
    Register<Action_CockMoveSJQY>();
    Register<Action_CockMoveSYZF>();
    Register<Action_CockMoveYKTJ>();

    // Projectiles.
    Register<Action_CockCommonBullet>();
    Register<Action_CockEmitBullet>();
    Register<Action_CockSustainBullet>();
    Register<Action_CockFlyBullet>();
    Register<Action_CockLineBullet>();
    Register<Action_CockLineBulletBoom>();
    Register<Action_CockShadowCock>();

    // Skill templates.
    Register<SkillConfig_RangeDamage>();
    Register<SkillConfig_CommonBullet>();
    Register<SkillConfig_EmitBullet>();
    Register<SkillConfig_SustainBullet>();
    Register<SkillConfig_LJYKZ>();
    Register<SkillConfig_Attack>();
    Register<SkillConfig_JumpBack>();
    Register<SkillConfig_BoomEgg>();
    Register<SkillConfig_SJQY>();
    Register<SkillConfig_SYZF>();
    Register<SkillConfig_YKTJ>();
    Register<SkillConfig_YeManChongZhuang>();
    Register<SkillConfig_LineBullet>();
    Register<SkillConfig_LineBulletBoom>();
    Register<SkillConfig_ShadowCock>();
    Register<SkillConfig_Henshin>();
    Register<SkillConfig_AddBuff>();
    Register<SkillConfig_ActionList>();
}

}  // namespace gf
