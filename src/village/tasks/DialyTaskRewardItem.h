#pragma once

#include "engine/scene/Node.h"

namespace gf {

class Animator;
class PropsWidget;
class Text;
struct Static_DailyTaskReward_t;

// One of the three daily chests: tier 0 holds gold, 1 diamonds and 2 items. Its animator's flag "IsShow" is on while it
// waits to be claimed.
class DialyTaskRewardItem : public Component {
public:
    void Describe(Fields& fields) override;

    void InitItem(int index);
    // Claims the tier, and shows what the rule book has paid.
    void ButtonClick();

protected:
    void Awake() override;

private:
    Ref<PropsWidget> mPropsWidget;
    Ref<Text> mPointNumber;
    Ref<Node> mCompleteRoot;  // Claimed.
    Ref<Node> mReceiveRoot;   // Claimable.
    Ref<Animator> mAnim;
    int mIndex = 0;
    const Static_DailyTaskReward_t* mDailyTaskReward = nullptr;
};

}  // namespace gf
