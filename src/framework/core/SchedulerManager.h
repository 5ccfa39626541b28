#pragma once

#include "framework/core/CustomBehaviour.h"

namespace gf {

// A timer host that survives scene changes.
class SchedulerManager : public CustomBehaviour {
public:
    static inline Ref<SchedulerManager> Instance;

    bool Init() { return true; }

protected:
    void Awake() override {
        Instance = this;
        GetNode().KeepAcrossScenes();
    }
};

}  // namespace gf
