#pragma once

#include "engine/scene/Component.h"

namespace gf {

// Keeps both roosters in view: follows their midpoint and zooms out as they part. It runs on battle time.
// It sits on the node of the Camera.
class CameraCtrl : public Component {
public:
    static constexpr float CameraMoveSpeed = 3;
    static constexpr float CameraMoveSpeedMax = 10;
    static constexpr float CameraSizeChangeSpeed = 5;

    void ResetCamera();

private:
    void Start() override;
    void Update() override;
    void Aim();

    float mCenterX = 0;
    float mCameraSize = 0;
    // The screen's height per width, which turns a width to show into a view size.
    float mCameraFixSize = 1;
};

}  // namespace gf
