#pragma once

#include "engine/data/Enum.h"
#include "tables/GameEnums.h"

namespace gf::Brav::Combat {

// The team of a unit. The values are bits, so that a mask can name several teams.
enum class GroupType { None = 0, SelfTeam = 1, EnemyTeam = 4, NeutralTeam = 8 };
GF_ENUM(GroupType, None, SelfTeam, EnemyTeam, NeutralTeam);

constexpr bool HasGroup(GroupType mask, GroupType group) {
    return (static_cast<int>(mask) & static_cast<int>(group)) != 0;
}

// Flags that a unit counts: each holds while its count is above 0. Only ImmuneDamage and LockAnimation bind every
// rooster; AttackForbid and SkillForbid bind the computer opponent; the others are counted but stop nothing.
enum class StatusType {
    None = 0,
    MoveForbid = 2,
    SkillForbid = 4,
    AttackForbid = 8,
    TurnAroundForbid = 16,
    ImmuneDamage = 32,
    BlinkForbid = 64,
    FroceBody = 128,
    LockAnimation = 256,
    Stun = 512,
};
GF_ENUM(StatusType, None, MoveForbid, SkillForbid, AttackForbid, TurnAroundForbid, ImmuneDamage, BlinkForbid, FroceBody,
        LockAnimation, Stun);

constexpr bool IsMelee(AttackType type) {
    return type == AttackType::NormalAttack || type == AttackType::HeavyAttack || type == AttackType::JumpAttack;
}

// What happens to a unit. Give and Cause are raised on the attacker, Receive on the defender.
enum class EventTriggerType {
    PreCauseDamage = 1 << 1,
    PreReceiveDamage = 1 << 2,
    PostCauseDamage = 1 << 3,
    PostReceiveDamage = 1 << 4,
    PreGiveAttack = 1 << 5,
    PostGiveAttack = 1 << 6,
    PreReceiveAttack = 1 << 7,
    PostReceiveAttack = 1 << 8,
    PostGiveFall = 1 << 9,
    PostReceiveFall = 1 << 10,
    PreGiveSkillRelease = 1 << 11,
    PostGiveSkillRelease = 1 << 12,
    PreReceiveSkillRelease = 1 << 13,
    PostReceiveSkillRelease = 1 << 14,
    PostGiveCrit = 1 << 15,
    PostReceiveCrit = 1 << 16,
    PostSelfStand = 1 << 17,
    PostEnemyStand = 1 << 18,
    PreCauseSkillDamage = 1 << 19,
    PreReceiveSkillDamage = 1 << 20,
    PostCauseSkillDamage = 1 << 21,
    PostReceiveSkillDamage = 1 << 22,
};
GF_ENUM(EventTriggerType, PreCauseDamage, PreReceiveDamage, PostCauseDamage, PostReceiveDamage, PreGiveAttack,
        PostGiveAttack, PreReceiveAttack, PostReceiveAttack, PostGiveFall, PostReceiveFall, PreGiveSkillRelease,
        PostGiveSkillRelease, PreReceiveSkillRelease, PostReceiveSkillRelease, PostGiveCrit, PostReceiveCrit,
        PostSelfStand, PostEnemyStand, PreCauseSkillDamage, PreReceiveSkillDamage, PostCauseSkillDamage,
        PostReceiveSkillDamage);

// When a configured reaction runs. HpP and DelayTime act only in talent conditions.
enum class EventExecType { Now, Interval, Event, HpP, DelayTime };
GF_ENUM(EventExecType, Now, Interval, Event, HpP, DelayTime);

// Why something runs, which decides the pair of units that a finder may choose from.
enum class ActionExcutionReason { None, Behavior, SkillRelease, Buff };
GF_ENUM(ActionExcutionReason, None, Behavior, SkillRelease, Buff);

// The mount points of a model.
enum class ViewPointType { Root, HardTop, Body, Foot, BulletLaunch, WeaponBind };
GF_ENUM(ViewPointType, Root, HardTop, Body, Foot, BulletLaunch, WeaponBind);

enum class AnimationType {
    None,
    DefaultAttack,
    DefaultRelease,
    Idle,
    Attack,
    Move,
    Dead,
    Release,
    Release2,
    Release3,
    Release4,
    Release5,
    Release6,
    Release7,
};
GF_ENUM(AnimationType, None, DefaultAttack, DefaultRelease, Idle, Attack, Move, Dead, Release, Release2, Release3,
        Release4, Release5, Release6, Release7);

// The pose a rooster takes while it casts a volley.
enum class ReleaseAnimationType { None, Loop, OnceRelease, EveryRelease };
GF_ENUM(ReleaseAnimationType, None, Loop, OnceRelease, EveryRelease);

enum class ColliderType { Body, Head, Foot, Skill };
GF_ENUM(ColliderType, Body, Head, Foot, Skill);

}  // namespace gf::Brav::Combat
