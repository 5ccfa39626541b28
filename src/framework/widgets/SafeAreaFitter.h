#pragma once

#include "framework/core/EngineHelper.h"

namespace gf {

// Moves its node's top edge below the notch of a screen that has one.
class SafeAreaFitter : public Component {
protected:
    void Start() override {
        constexpr float kNotchHeight = 70;
        if (!EngineHelper::IsNotch()) return;
        GetNode().SetOffsets(GetNode().OffsetMin(), GetNode().OffsetMax() - Vec2(0, kNotchHeight));
    }
};

}  // namespace gf
