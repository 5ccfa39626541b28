#pragma once

#include "engine/scene/Node.h"

namespace gf {

class Text;
class TrainCockItem;

// Follows a rooster on the training ground, and each second shows the experience it earns.
// Layout: Train/TrainCockProgressWidget.
class TrainCockProgressWidget : public Component {
public:
    void Describe(Fields& fields) override;

    void InitItem(Ref<TrainCockItem> figure) { mTrainCockItem = figure; }

private:
    void Update() override;
    void ShowGain();

    Ref<Node> mExpRoot;
    Ref<Text> mExp;  // The template of a label.
    float mNormalTime = 1;

    Ref<TrainCockItem> mTrainCockItem;
    float mIntervalTime = 0;  // To the next label.
};

}  // namespace gf
