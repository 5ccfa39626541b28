#include "combat/engine/ai/BehaviorBase.h"

#include "combat/engine/actions/EventExecution.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/data/Fields.h"

namespace gf::Brav::Combat {

namespace {

class BehaviorNormalExecution : public ExecutionEntity {
public:
    BehaviorNormalExecution(const EventData& eventData, const ExecData& execData)
        : mEventData(eventData), mExecData(execData) {
        mExecutor = execData.mBehaviorExcutorUnit;
    }

private:
    void Executing() override { Run(); }

    Task Run() {
        mCurExecutionEntity = EventExecution::CreateFor(mEventData, mExecData, *mExecutor);
        if (mCurExecutionEntity) co_await mCurExecutionEntity->BeginExecute();
        EndExecute();
    }

    void OnDestroy() override {
        EndAndClear(mCurExecutionEntity);
        ExecutionEntity::OnDestroy();
    }

    const EventData& mEventData;
    ExecData mExecData;
    ExecutionEntity* mCurExecutionEntity = nullptr;
};

}  // namespace

void BehaviorBase::Describe(Fields& fields) {
    GF_FIELDS(fields, BehaviorType, ForbidBehaviorType);
}

void BehaviorNormal::Describe(Fields& fields) {
    BehaviorBase::Describe(fields);
    GF_FIELDS(fields, mEventData);
}

ExecutionEntity& BehaviorNormal::CreateExecution(const ExecData& execData) const {
    return execData.mBehaviorExcutorUnit->CreateChild<BehaviorNormalExecution>(mEventData, execData);
}

}  // namespace gf::Brav::Combat
