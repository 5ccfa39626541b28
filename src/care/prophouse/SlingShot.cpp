/*
 * Draws one place of the production row and collects its finished pieces. Init fixes the kind and
 * the two callbacks; after that the entry polls its queue in UserModel on each Update and derives
 * its look from it. A press refreshes that state first, then asks for the pieces, and on success
 * AllClear decides whether the entry stays or gives up its place.
 */
#include "care/prophouse/SlingShot.h"

#include <fmt/format.h>
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/Utils.h"
#include "model/ResultCode.h"
#include "model/player/UserModel.h"
#include "model/rules/ShopRules.h"
#include "tables/economy/StaticProps.h"
#include "widgets/Display.h"

namespace gf {

namespace {

constexpr Color kSilhouette = kBlack.WithAlpha(130 / 255.0f);

}  // namespace

void SlingShot::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, SlingShotImage, Dont, CompleteImage, CompleteText, slider, CountBG, CountDownText, Count);
    GF_HANDLER(fields, ButtonClick);
}

void SlingShot::Init(int id, Sprite sprite, std::function<void()> onCollected, std::function<void()> onCleared) {
    SlingShotId = id;
    mCallBack = std::move(onCollected);
    mCallBack2 = std::move(onCleared);
    Dont->SetActive(id == 0);
    // An empty place has no queue to follow, so it gets its look once, here: a dark silhouette
    // without progress.
    if (id == 0) {
        SlingShotImage->SetColor(kSilhouette);
        return ShowProgress(false);
    }
    SlingShotImage->SetSprite(sprite);
    UpdataSlingShot();
}

void SlingShot::UpdataSlingShot() {
    const SlingShotInfo* queue = FindValue(UserModel::Instance().mSlingShotInfos, SlingShotId);
    // With id 0, or once the queue has gone from UserModel, the entry keeps its last look and
    // AllClear keeps its last value.
    if (!queue) return;
    AllClear = !queue->IsWorking();
    ShowProgress(!AllClear);
    CompleteImage->SetActive(AllClear);
    CompleteText->SetActive(AllClear);
    if (AllClear) return;
    // The rest describes the piece in hand, so it is skipped when the queue has stopped working.
    CountDownText->SetText(Utils::GetTime(queue->downTime));
    Count->SetText(fmt::format("{}/{}", queue->completeCount, queue->goalCount));
    // The bar empties as time runs down: with 30 left of a Parameter of 120 it is filled to 0.25.
    // The casts keep whole numbers from dividing to 0.
    if (const Static_Props_t* item = StaticDataInterface::Props.GetProps(SlingShotId))
        slider->SetFillAmount(static_cast<float>(queue->downTime) / static_cast<float>(item->Parameter));
}

void SlingShot::ShowProgress(bool isShow) {
    Display::ShowGroupOf(*slider, isShow);
    CountDownText->SetActive(isShow);
    CountBG->SetActive(isShow);
}

void SlingShot::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    // The last piece may have been made since this entry was last drawn.
    UpdataSlingShot();
    ApiHelper::ReceiveMakeSlingShot(SlingShotId, [this](int code) {
        if (code != ResultCode::Done) return;
        mCallBack();
        DialogManager::AddTipDialog("领取成功");
        // While pieces are still being made the entry stays and goes on counting. Otherwise the
        // owner adds an empty place before this entry goes.
        if (!AllClear) return;
        mCallBack2();
        GetNode().Destroy();
    });
}

}  // namespace gf
