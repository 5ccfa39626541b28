#pragma once

#include "engine/scene/Node.h"

namespace gf {

// Applies the process-wide settings when it starts.
class InitializerComponent : public Component {
protected:
    void Start() override;
};

}  // namespace gf
