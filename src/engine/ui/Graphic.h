#pragma once

#include "engine/scene/Component.h"

namespace gf {

// Something drawn in its node's rectangle. Layout field: color.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    float Alpha() const { return mColor.a; }
    void SetAlpha(float alpha) { mColor.a = alpha; }

private:
    Color mColor;
};

}  // namespace gf
