#pragma once

#include "engine/scene/Node.h"

namespace gf {

// Makes the text on its node count smoothly to a target.
class NumberComponent : public Component {
public:
    void Describe(Fields& fields) override;

    void SetNumber(int number);
    // Jumps there without counting.
    void ForceSetNumber(int number);

    // At 1, a difference of 1000 is smoothed over a second. Set it before the target.
    float mSpeed = 1;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // The target.
    int GetNumber() const { return mNumber; }

protected:
    void Update() override;

private:
    void ShowNumber(int number);

    int mNumber = 0;
    float mTime = 0, mCurNumber = 0, mCurSpeed = 0;
};

}  // namespace gf
