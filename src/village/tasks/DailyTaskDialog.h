#pragma once

#include <vector>

#include "framework/dialogs/NoticeDialog.h"

namespace gf {

class DailyTaskItem;
class DialyTaskRewardItem;
class Image;
class Text;

// Today's tasks, and the chests that their points unlock.
class DailyTaskDialog : public NoticeDialog {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    void ShowTasks();
    void ShowTiers();

    Ref<DailyTaskItem> mDailyTaskItem;  // The template of a line.
    Ref<Node> mScrollRoot;
    std::vector<Ref<DialyTaskRewardItem>> mDailyTaskRewardItems;  // In the order of the tiers.
    Ref<Text> mMyPoint;
    Ref<Image> mSlider;
};

}  // namespace gf
