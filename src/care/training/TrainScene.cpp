/*
 * Owns the rooster figures that walk the training ground. AddTrainCock creates one inside the four
 * border nodes and remembers it, and RemovetrainCock finds it again by UID.
 */
#include "care/training/TrainScene.h"

#include <algorithm>

#include "care/training/TrainCockItem.h"
#include "engine/data/Fields.h"
#include "framework/overlays/TransitionScene.h"
#include "model/player/UserModel.h"

namespace gf {

void TrainScene::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mCockRoot, mTrainCockItem, mLeftBorder, mRightBorder, mTopBorder, mBottomBorder);
}

void TrainScene::Start() {
    TransitionScene::Instance->DoFadeOut();
}

Ref<TrainCockItem> TrainScene::AddTrainCock(int64_t uid) {
    if (!UserModel::Instance().FindCock(uid)) return nullptr;
    const Ref<TrainCockItem> figure = Instantiate(mTrainCockItem, mCockRoot);
    // The side borders give only their x and the top and bottom ones only their y, so the other
    // coordinate of each marker has no effect.
    figure->InitCockItem(uid, mLeftBorder->WorldPosition().x, mRightBorder->WorldPosition().x,
                         mTopBorder->WorldPosition().y, mBottomBorder->WorldPosition().y);
    return mTrainCockItems.emplace_back(figure);
}

// The node is destroyed while the list still refers to it, and the entry is erased after that. An
// unknown UID changes nothing.
void TrainScene::RemovetrainCock(int64_t uid) {
    const auto figure =
        std::ranges::find(mTrainCockItems, uid, [](const auto& each) { return each->GetTrainCockUID(); });
    if (figure == mTrainCockItems.end()) return;
    (*figure)->GetNode().Destroy();
    mTrainCockItems.erase(figure);
}

}  // namespace gf
