/*
 * Turns behaviour records into executions under the acting unit. Once begun, a BehaviorNormal
 * execution builds an inner one from the record's event data, waits for it and then ends itself.
 */
#include "combat/engine/ai/BehaviorBase.h"

#include "combat/engine/actions/EventExecution.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/data/Fields.h"

namespace gf::Brav::Combat {

namespace {

class BehaviorNormalExecution : public BehaviorExecutionEntity {
public:
    using BehaviorExecutionEntity::BehaviorExecutionEntity;

private:
    void Executing() override { Run(); }

    Task Run() {
        // The cast holds because BehaviorNormal::CreateExecution alone makes this class.
        const EventData& eventData = static_cast<const BehaviorNormal&>(mBehaviorBase).mEventData;
        mCurExecutionEntity = EventExecution::CreateFor(eventData, mExecData, *mExecutor);
        if (mCurExecutionEntity) co_await mCurExecutionEntity->BeginExecute();
        EndExecute();
    }

    // Also reached when the behaviour is cut short. Ending the inner execution then resumes Run in
    // here, and its EndExecute does no second teardown.
    void OnDestroy() override {
        EndAndClear(mCurExecutionEntity);
        ExecutionEntity::OnDestroy();
    }

    ExecutionEntity* mCurExecutionEntity = nullptr;
};

}  // namespace

BehaviorExecutionEntity::BehaviorExecutionEntity(const BehaviorBase& behavior, const ExecData& execData)
    : mBehaviorBase(behavior), mExecData(execData) {
    mExecutor = execData.mBehaviorExcutorUnit;
}

void BehaviorBase::Describe(Fields& fields) {
    GF_FIELDS(fields, BehaviorType, ForbidBehaviorType);
}

void BehaviorNormal::Describe(Fields& fields) {
    BehaviorBase::Describe(fields);
    GF_FIELDS(fields, mEventData);
}

// mBehaviorExcutorUnit must be set, as it is dereferenced to become the parent.
BehaviorExecutionEntity& BehaviorNormal::CreateExecution(const ExecData& execData) const {
    return execData.mBehaviorExcutorUnit->CreateChild<BehaviorNormalExecution>(*this, execData);
}

}  // namespace gf::Brav::Combat
