#pragma once

#include "engine/scene/Node.h"

namespace gf {

class Graphic;

// Makes an image pulse from transparent to opaque and back, once a second.
class Blink : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    Ref<Graphic> mLight;
};

// Turns its node about the vertical axis, like a coin.
class Rotate : public Component {
protected:
    void Update() override;
};

// Makes its node bob up and down, by the frame rather than by the second.
class FlutterCtrl : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Update() override;

private:
    float radian = 0.05f;  // A frame.
    float mRadian = 0;
};

}  // namespace gf
