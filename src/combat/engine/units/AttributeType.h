/*
 * Numbers a unit's integer attributes so that code can get from a sub-key to its final value by
 * arithmetic, without a table. AttributeComponent divides a sub-key by 10 to find what to
 * recompute and reads the last digit as the sub-key's role. Max separates the two ranges: keys
 * from Max upward count as sub-keys, keys below it as final values. The enumerators and the
 * GF_ENUM list at the end name the same keys.
 */
#pragma once

#include "engine/data/Enum.h"

namespace gf::Brav::Combat {

// The keys of a unit's integer attributes. Every final value X but Hp is computed from five sub-keys, X * 10 + 1 to
// X * 10 + 5. Chances, damage bonuses and resistances are whole percents.
enum class AttributeType {
    // clang-format off
    Hp = 1000,
    // The cap that AddHP keeps Hp under. A rise in it is added to Hp as well.
    MaxHP = 1001,
    // Only the first sub-key has a written number; the rest count up from it, so MaxHPPct is
    // 10013. The order Base, Add, Pct, FinalAdd, FinalPct has to match SubKey in
    // AttributeComponent.cpp, or the formula would read the wrong part.
    MaxHPBase = 10011, MaxHPAdd, MaxHPPct, MaxHPFinalAdd, MaxHPFinalPct,
    AttackPower = 1002,
    // With AttackPowerBase at 50 and AttackPowerAdd at 10, setting AttackPowerPct to 20 makes
    // AttackPower 72.
    AttackPowerBase = 10021, AttackPowerAdd, AttackPowerPct, AttackPowerFinalAdd, AttackPowerFinalPct,
    CritProbability = 1003,
    CritProbabilityBase = 10031, CritProbabilityAdd, CritProbabilityPct, CritProbabilityFinalAdd,
    CritProbabilityFinalPct,
    MoveSpeed = 1004,
    MoveSpeedBase = 10041, MoveSpeedAdd, MoveSpeedPct, MoveSpeedFinalAdd, MoveSpeedFinalPct,
    // Read in two ways: AttackComponent takes it as a percentage on top of normal speed, while
    // AttributeComponent divides 100 by it for the displayed interval.
    AttackSpeed = 1005,
    AttackSpeedBase = 10051, AttackSpeedAdd, AttackSpeedPct, AttackSpeedFinalAdd, AttackSpeedFinalPct,
    CritMultiplier = 1006,
    CritMultiplierBase = 10061, CritMultiplierAdd, CritMultiplierPct, CritMultiplierFinalAdd, CritMultiplierFinalPct,
    Momentum = 1007,
    MomentumBase = 10071, MomentumAdd, MomentumPct, MomentumFinalAdd, MomentumFinalPct,
    MissPR = 1008,
    MissPRBase = 10081, MissPRAdd, MissPRPct, MissPRFinalAdd, MissPRFinalPct,
    FallPR = 1009,
    FallPRBase = 10091, FallPRAdd, FallPRPct, FallPRFinalAdd, FallPRFinalPct,
    StandUpPR = 1010,
    StandUpPRBase = 10101, StandUpPRAdd, StandUpPRPct, StandUpPRFinalAdd, StandUpPRFinalPct,
    NormalAttackDamage = 1011,
    // These names lack the "Damage" of their final value, but the link is by number: 10111 / 10 is
    // 1011, NormalAttackDamage.
    NormalAttackBase = 10111, NormalAttackAdd, NormalAttackPct, NormalAttackFinalAdd, NormalAttackFinalPct,
    HeavyAttackDamage = 1012,
    HeavyAttackDamageBase = 10121, HeavyAttackDamageAdd, HeavyAttackDamagePct, HeavyAttackDamageFinalAdd,
    HeavyAttackDamageFinalPct,
    Defense = 1013,
    DefenseBase = 10131, DefenseAdd, DefensePct, DefenseFinalAdd, DefenseFinalPct,
    JumpAttackDamage = 1014,
    JumpAttackDamageBase = 10141, JumpAttackDamageAdd, JumpAttackDamagePct, JumpAttackDamageFinalAdd,
    JumpAttackDamageFinalPct,
    SkillDamage = 1015,
    SkillDamageBase = 10151, SkillDamageAdd, SkillDamagePct, SkillDamageFinalAdd, SkillDamageFinalPct,
    SkillResist = 1016,
    SkillResistBase = 10161, SkillResistAdd, SkillResistPct, SkillResistFinalAdd, SkillResistFinalPct,
    ImmuneFillNum = 1017,
    ImmuneFillNumBase = 10171, ImmuneFillNumAdd, ImmuneFillNumPct, ImmuneFillNumFinalAdd, ImmuneFillNumFinalPct,
    // A further attribute would follow as 1019 with sub-keys from 10191. Final keys must stay at
    // 1000 or above, since the sub-keys of 999 would start at 9991, below Max, and setting them
    // would recompute nothing.
    RepelLen = 1018,
    RepelLenBase = 10181, RepelLenAdd, RepelLenPct, RepelLenFinalAdd, RepelLenFinalPct,
    // clang-format on
    Max = 10000,
};
// Repeats each key by name, Max included, so a key added to the enum belongs here too.
GF_ENUM(AttributeType, Hp, MaxHP, MaxHPBase, MaxHPAdd, MaxHPPct, MaxHPFinalAdd, MaxHPFinalPct, AttackPower,
        AttackPowerBase, AttackPowerAdd, AttackPowerPct, AttackPowerFinalAdd, AttackPowerFinalPct, CritProbability,
        CritProbabilityBase, CritProbabilityAdd, CritProbabilityPct, CritProbabilityFinalAdd, CritProbabilityFinalPct,
        MoveSpeed, MoveSpeedBase, MoveSpeedAdd, MoveSpeedPct, MoveSpeedFinalAdd, MoveSpeedFinalPct, AttackSpeed,
        AttackSpeedBase, AttackSpeedAdd, AttackSpeedPct, AttackSpeedFinalAdd, AttackSpeedFinalPct, CritMultiplier,
        CritMultiplierBase, CritMultiplierAdd, CritMultiplierPct, CritMultiplierFinalAdd, CritMultiplierFinalPct,
        Momentum, MomentumBase, MomentumAdd, MomentumPct, MomentumFinalAdd, MomentumFinalPct, MissPR, MissPRBase,
        MissPRAdd, MissPRPct, MissPRFinalAdd, MissPRFinalPct, FallPR, FallPRBase, FallPRAdd, FallPRPct, FallPRFinalAdd,
        FallPRFinalPct, StandUpPR, StandUpPRBase, StandUpPRAdd, StandUpPRPct, StandUpPRFinalAdd, StandUpPRFinalPct,
        NormalAttackDamage, NormalAttackBase, NormalAttackAdd, NormalAttackPct, NormalAttackFinalAdd,
        NormalAttackFinalPct, HeavyAttackDamage, HeavyAttackDamageBase, HeavyAttackDamageAdd, HeavyAttackDamagePct,
        HeavyAttackDamageFinalAdd, HeavyAttackDamageFinalPct, Defense, DefenseBase, DefenseAdd, DefensePct,
        DefenseFinalAdd, DefenseFinalPct, JumpAttackDamage, JumpAttackDamageBase, JumpAttackDamageAdd,
        JumpAttackDamagePct, JumpAttackDamageFinalAdd, JumpAttackDamageFinalPct, SkillDamage, SkillDamageBase,
        SkillDamageAdd, SkillDamagePct, SkillDamageFinalAdd, SkillDamageFinalPct, SkillResist, SkillResistBase,
        SkillResistAdd, SkillResistPct, SkillResistFinalAdd, SkillResistFinalPct, ImmuneFillNum, ImmuneFillNumBase,
        ImmuneFillNumAdd, ImmuneFillNumPct, ImmuneFillNumFinalAdd, ImmuneFillNumFinalPct, RepelLen, RepelLenBase,
        RepelLenAdd, RepelLenPct, RepelLenFinalAdd, RepelLenFinalPct, Max);

}  // namespace gf::Brav::Combat
