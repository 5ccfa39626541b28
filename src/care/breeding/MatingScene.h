#pragma once

#include "engine/scene/Component.h"

namespace gf {

// The script of the breeding house's scene.
class MatingScene : public Component {
protected:
    void Start() override;
};

}  // namespace gf
