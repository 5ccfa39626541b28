#pragma once

#include "engine/scene/Node.h"

namespace gf {

class Image;
class Text;

// One line of the daily tasks.
class DailyTaskItem : public Component {
public:
    void Describe(Fields& fields) override;

    void InitItem(int dailyTaskID);

    int mDialyTaskId = 0;
    int mDialyPointNumber = 0;

private:
    Ref<Text> mRewardPoint, mTaskDes, mProgress;
    Ref<Image> mSlider;
    Ref<Node> mPending, mComplete;
};

}  // namespace gf
