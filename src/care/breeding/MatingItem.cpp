/*
 * Draws one nest and counts down the wait of the job in it. InitItem picks the locked or open view
 * from the player's slot number, ShowJob fills an open nest, and Update redraws the time whenever
 * the countdown reports a step.
 */
#include "care/breeding/MatingItem.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "framework/util/Utils.h"
#include "model/player/UserModel.h"
#include "tables/roosters/StaticCockSlot.h"
#include "widgets/CockChildItem.h"
#include "widgets/Display.h"

namespace gf {

void MatingItem::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mEggIcon, mCockChildItem, mDownTime, mOpenRoot, mLockRoot, mDiamond);
    GF_HANDLER(fields, ButtonClick);
}

void MatingItem::InitItem(int64_t uid, int index, Callback callback) {
    mCallBack = std::move(callback);
    mMatingUid = uid;
    mIndex = index;
    // Clears the time of the job this nest showed before, as an item can be bound again.
    mCountdown.mDownTimeValue = 0;

    const int openSlots = UserModel::Instance().mMatingSlotNumber;
    mOpenRoot->SetActive(index < openSlots);
    mLockRoot->SetActive(index >= openSlots);
    if (index < openSlots) return ShowJob();
    mDiamond->SetText(StaticDataInterface::CockSlot.GetMatingSlotPrice(index));
    // Only the next nest to open shows its price: with 2 open slots, nest 2 does and nest 3 does
    // not.
    Display::ShowGroupOf(*mDiamond, index == openSlots);
}

void MatingItem::ShowJob() {
    const UserModel& user = UserModel::Instance();
    const MatingCockInfo* job = FindValue(user.mMatingCocks, mMatingUid);
    mEggIcon->SetActive(job);
    mCockChildItem->SetActive(job);
    Display::ShowGroupOf(*mDownTime, job);
    if (!job) return;
    // The egg is one generation after its father: a childIndex of 2 gives 3.
    if (const auto father = user.FindCock(job->firstCockUID)) mCockChildItem->InitItem(father->childIndex + 1);
    mCountdown.mDownTimeValue = job->downTime;
    ShowDownTime();
}

void MatingItem::ShowDownTime() {
    mDownTime->SetText(Utils::GetTime(mCountdown.mDownTimeValue));
}

void MatingItem::Update() {
    // The job is checked first, so the countdown does not step for an empty nest.
    if (UserModel::Instance().mMatingCocks.contains(mMatingUid) && mCountdown.Step()) ShowDownTime();
}

void MatingItem::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    // Called on a copy, because it may bind this nest anew.
    if (const Callback callback = mCallBack) callback(mMatingUid, mIndex);
}

}  // namespace gf
