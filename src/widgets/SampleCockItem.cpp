/*
 * Binds a card to a species id and paints it through SetCockInfo. InitItem has to come first,
 * since the sample tint, the new flag, the selection and the tap all work from the id it stores.
 */
#include "widgets/SampleCockItem.h"

#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "widgets/CockCard.h"
#include "widgets/CockChildItem.h"

namespace gf {

namespace {

constexpr Color kUnseenTint = kWhite.WithAlpha(80 / 255.0f);

}  // namespace

void SampleCockItem::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mSelectFrame, mCockBg, mCockIcon, mCockName, mCockQuality, mHeterogeneous, mMyth, mChildIndex,
              mNewImgObj);
    GF_HANDLER(fields, ButtonClick);
}

void SampleCockItem::InitItem(int cockID, int /*index*/, Callback callback) {
    mCallBack = std::move(callback);
    mCockID = cockID;
    GameFunction::SetCockInfo(cockID, mCockBg, mCockIcon, mCockName, mCockQuality, mHeterogeneous, mMyth);
}

void SampleCockItem::ShowSample() {
    // A missing species is drawn at about 31% opacity, 80 of 255.
    mCockIcon->SetColor(UserModel::Instance().mSampleCocks.contains(mCockID) ? kWhite : kUnseenTint);
}

void SampleCockItem::ShowNewFlag() {
    const SampleCockInfo* entry = FindValue(UserModel::Instance().mSampleCocks, mCockID);
    // A catchTimes of 1 shows the mark; 2, or no entry at all, hides it.
    mNewImgObj->SetActive(entry && entry->catchTimes == 1);
}

bool SampleCockItem::ShowSelect(int id) {
    mSelectFrame->SetActive(id == mCockID);
    return id == mCockID;
}

void SampleCockItem::ShowChildIndex(const MyCockInfo& cock) {
    mChildIndex->InitItem(cock);
    mChildIndex->SetActive(true);
}

void SampleCockItem::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    // The copy keeps the function alive should the call run InitItem on this card and replace
    // mCallBack.
    if (const Callback callback = mCallBack) callback(mCockID);
}

}  // namespace gf
