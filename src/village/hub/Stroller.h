#pragma once

#include "engine/scene/Node.h"

namespace gf {

class Animator;

// A rooster that passes the time within its node's rectangle: it rests, pecks or crows, and walks somewhere else.
class Stroller : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override { StartRoutine(Roam()); }

private:
    Routine Roam();
    Routine WalkTo(Vec2 place);
    Routine Perform();

    Ref<Animator> mRooster;  // A child, drawn facing left.
};

}  // namespace gf
