#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Node.h"

namespace gf {

class TrainCockItem;

// The ground on which the roosters in training roam, between four markers.
class TrainScene : public Component {
public:
    void Describe(Fields& fields) override;

    // Null for a rooster that the player does not own.
    Ref<TrainCockItem> AddTrainCock(int64_t uid);
    void RemovetrainCock(int64_t uid);

protected:
    void Start() override;

private:
    Ref<Node> mCockRoot;
    Ref<TrainCockItem> mTrainCockItem;
    Ref<Node> mLeftBorder, mRightBorder, mTopBorder, mBottomBorder;

    std::vector<Ref<TrainCockItem>> mTrainCockItems;
};

}  // namespace gf
