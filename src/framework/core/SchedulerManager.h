#pragma once

#include "framework/core/CustomBehaviour.h"

namespace gf {

// A timer host that survives scene changes.
class SchedulerManager : public CustomBehaviour {
public:
    static inline Ref<SchedulerManager> Instance;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    bool Init() { return true; }

protected:
    void Awake() override {
        Instance = this;
        GetNode().KeepAcrossScenes();
    }
};

}  // namespace gf
