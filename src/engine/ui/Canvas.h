#pragma once

#include "engine/scene/Component.h"

namespace gf {

// The virtual screen, fitted to any window.
inline const Vec2 kScreenSize{1080, 1920};
inline constexpr float kPixelsPerUnit = 100;

// The root of the interface. Its node covers the virtual screen, so world positions below it are screen positions.
class Canvas : public Component {
protected:
    void Awake() override;

private:
    void Affect(Painter& painter) override;
};

}  // namespace gf
