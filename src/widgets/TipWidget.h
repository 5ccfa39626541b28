#pragma once

#include "engine/scene/Node.h"

namespace gf {

class Text;

// A bubble that shows a random hint of one group of the tips table for a few seconds; never during the tutorial.
// A tap dismisses it and still reaches what lies beneath.
class TipWidget : public Component {
public:
    void Describe(Fields& fields) override;

    void InitItem();
    void HideTip();
    void ButtonClick(const Pointer& data);

protected:
    void Awake() override;
    void Start() override { StartRoutine(ShowWhenDue()); }

private:
    Routine ShowWhenDue();

    int mTittleId = 0;  // The group.
    Ref<Text> mTip;
    float mDelayTime = 0;

    RoutineId mPendingHide = 0;
};

}  // namespace gf
