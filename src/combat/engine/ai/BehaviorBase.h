#pragma once

#include "combat/engine/actions/ActionBase.h"
#include "combat/engine/actions/ExecData.h"
#include "combat/engine/core/ExecutionEntity.h"

namespace gf::Brav::Combat {

struct BehaviorBase;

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

// Base of the executions of behaviours.
class BehaviorExecutionEntity : public ExecutionEntity {
public:
    BehaviorExecutionEntity(const BehaviorBase& behavior, const ExecData& execData);

    const BehaviorBase& mBehaviorBase;
    const ExecData mExecData;
};

// A behaviour written as data.
struct BehaviorBase : Record {
    void Describe(Fields& fields) override;
    // A child of execData.mBehaviorExcutorUnit, not yet begun. This record must outlive it.
    virtual BehaviorExecutionEntity& CreateExecution(const ExecData& execData) const = 0;
    virtual Combat::BehaviorType GetForbidBehaviorType() const { return ForbidBehaviorType; }

    Combat::BehaviorType BehaviorType{};
    Combat::BehaviorType ForbidBehaviorType{};
};

// Runs an action list.
struct BehaviorNormal : BehaviorBase {
    void Describe(Fields& fields) override;
    BehaviorExecutionEntity& CreateExecution(const ExecData& execData) const override;

    EventData mEventData{ActionExcutionReason::Behavior};
};

}  // namespace gf::Brav::Combat
