#pragma once

#include "combat/engine/actions/ActionBase.h"

namespace gf::Brav::Combat {

class ExecutionEntity;

enum class BehaviorType {
    None = 0,
    Move = 1,
    FroceMove = 2,
    NormalAttack = 4,
    ReleaseSkill = 8,
    Blink = 16,
    Lock = 1024
};
GF_ENUM(BehaviorType, None, Move, FroceMove, NormalAttack, ReleaseSkill, Blink, Lock);

// A behaviour written as data.
struct BehaviorBase : Record {
    void Describe(Fields& fields) override;
    // A child of execData.mBehaviorExcutorUnit, not yet begun. This record must outlive it.
    virtual ExecutionEntity& CreateExecution(const ExecData& execData) const = 0;

    Combat::BehaviorType BehaviorType{};
    Combat::BehaviorType ForbidBehaviorType{};
};

// Runs an action list.
struct BehaviorNormal : BehaviorBase {
    void Describe(Fields& fields) override;
    ExecutionEntity& CreateExecution(const ExecData& execData) const override;

    EventData mEventData;
};

}  // namespace gf::Brav::Combat
