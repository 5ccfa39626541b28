#pragma once

#include "combat/engine/core/Entity.h"

namespace gf::Brav::Combat {

class UnitEntity;

// Something a unit does: begun by its creator, run on battle time, and over when it is destroyed.
class ExecutionEntity : public Entity {
public:
    // Has Executing run on the next tick, never inside this call. Returns Finished().
    virtual Task BeginExecute();
    // Ends a begun execution. Ending twice is harmless.
    void EndExecute();
    // Completes, with false, inside this execution's teardown.
    Task Finished() const { return mCompletionTask; }

    // Ends the execution that `slot` points to, if any, and empties the slot.
    template <class T>
    static void EndAndClear(T*& slot) {
        if (T* execution = std::exchange(slot, nullptr)) {
            execution->EndExecute();
        }
    }

    UnitEntity* mExecutor = nullptr;
    // True until Executing runs, and again from the end on.
    bool mIsEnded = true;
    // True from BeginExecute until EndExecute.
    bool mIsInited = false;

protected:
    virtual void Executing() {}
    void OnDestroy() override;

private:
    Task mCompletionTask = Task::Pending();
};

}  // namespace gf::Brav::Combat
