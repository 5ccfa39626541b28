/*
 * Starts an execution through a zero-length timer and completes its task during teardown, which is
 * what resumes the waiters.
 */
#include "combat/engine/core/ExecutionEntity.h"

namespace gf::Brav::Combat {

Task ExecutionEntity::BeginExecute() {
    mIsInited = true;
    mCompletionTask = Task::Pending();
    StartSchedulerOnce(
        [this] {
            if (mIsInited) {
                mIsEnded = false;
                Executing();
            }
        },
        0);
    return mCompletionTask;
}

void ExecutionEntity::EndExecute() {
    if (mIsInited) {
        mIsEnded = true;
        // Cleared before Destroy, since a waiter resumed by the teardown may call EndExecute
        // again.
        mIsInited = false;
        Destroy(this);
    }
}

void ExecutionEntity::OnDestroy() {
    mIsEnded = true;
    mCompletionTask.Complete(false);
}

}  // namespace gf::Brav::Combat
