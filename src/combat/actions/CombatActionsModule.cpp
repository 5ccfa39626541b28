/*
 * Enters the combat actions and skill templates in their registries, each type under a Chinese
 * label. Motions and projectiles go to ActionAttribute with 1 as the second argument, skill
 * templates to SkillAttribute with 2. The call only registers types; the executions behind the
 * actions are made later, through each action's CreateExecution. A new action or skill template of
 * this module needs its own line in the matching group.
 */
#include "combat/actions/CombatActionsModule.h"

#include "combat/actions/motions/SkillMotions.h"
#include "combat/actions/projectiles/Projectiles.h"
#include "combat/actions/skills/BodySkills.h"
#include "combat/actions/skills/ChannelledSkills.h"
#include "combat/actions/skills/CompositeSkills.h"
#include "combat/actions/skills/VolleySkills.h"
#include "combat/engine/data/RegistryAttribute.h"

namespace gf {

void RegisterCombatActionsModule() {
    using namespace Brav::Combat;

    // Motions.
    ActionAttribute::Register<Action_CockJumpIn>("鸡跳入", 1);
    ActionAttribute::Register<Action_CockMoveAttract>("鸡被吸引移动", 1);
    ActionAttribute::Register<Action_CockMoveLine>("鸡直线移动", 1);
    // This motion and the two below it carry the label of a skill template further down with 鸡 put
    // in front, so a renamed pair should be changed together.
    ActionAttribute::Register<Action_CockMoveSJQY>("鸡水镜潜影", 1);
    ActionAttribute::Register<Action_CockMoveSYZF>("鸡圣羽绽放", 1);
    ActionAttribute::Register<Action_CockMoveYKTJ>("鸡跃空突击", 1);

    // Projectiles.
    ActionAttribute::Register<Action_CockCommonBullet>("通用弹丸", 1);
    ActionAttribute::Register<Action_CockEmitBullet>("发射弹丸", 1);
    ActionAttribute::Register<Action_CockFlyBullet>("飞行弹丸", 1);
    ActionAttribute::Register<Action_CockLineBullet>("直线弹丸", 1);
    // Has the same label as Action_CockLineBullet above; only the type argument tells the two
    // entries apart.
    ActionAttribute::Register<Action_CockLineBulletBoom>("直线弹丸", 1);
    ActionAttribute::Register<Action_CockShadowCock>("暗影鸡效果", 1);
    ActionAttribute::Register<Action_CockSustainBullet>("持续弹丸", 1);

    // Skill templates.
    SkillAttribute::Register<SkillConfig_ActionList>("自定义通用技能", 2);
    SkillAttribute::Register<SkillConfig_AddBuff>("添加Buff", 2);
    SkillAttribute::Register<SkillConfig_Attack>("立即攻击", 2);
    SkillAttribute::Register<SkillConfig_BoomEgg>("爆炸替身", 2);
    SkillAttribute::Register<SkillConfig_CommonBullet>("通用弹幕技能", 2);
    SkillAttribute::Register<SkillConfig_EmitBullet>("弹丸技能", 2);
    SkillAttribute::Register<SkillConfig_Henshin>("变身", 2);
    SkillAttribute::Register<SkillConfig_JumpBack>("后跳攻击", 2);
    SkillAttribute::Register<SkillConfig_LJYKZ>("龙卷跃空坠", 2);
    SkillAttribute::Register<SkillConfig_LineBullet>("直线弹幕类技能", 2);
    SkillAttribute::Register<SkillConfig_LineBulletBoom>("二阶段弹幕技能", 2);
    SkillAttribute::Register<SkillConfig_RangeDamage>("范围伤害", 2);
    SkillAttribute::Register<SkillConfig_SJQY>("水镜潜影", 2);
    SkillAttribute::Register<SkillConfig_SYZF>("圣羽绽放", 2);
    SkillAttribute::Register<SkillConfig_ShadowCock>("暗影鸡系技能", 2);
    SkillAttribute::Register<SkillConfig_SustainBullet>("持续弹丸技能", 2);
    SkillAttribute::Register<SkillConfig_YKTJ>("跃空突击", 2);
    SkillAttribute::Register<SkillConfig_YeManChongZhuang>("野蛮冲撞", 2);
}

}  // namespace gf
