/*
 * Shows one training slot as open or locked, and for a rooster in it the level and the seconds
 * left to the level cap. InitItem binds the slot and estimates the time once; the scheduler begun
 * in Start then counts it down through UpdateDownTime. The rooster is looked up in UserModel by
 * its uid on each use, so the slot holds no pointer that could go stale.
 */
#include "care/training/TrainSlotItem.h"

#include "care/training/TrainGround.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/util/Utils.h"
#include "framework/widgets/NumberWidget.h"
#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "tables/care/StaticTrain.h"
#include "tables/roosters/StaticCockLevel.h"
#include "tables/roosters/StaticCockSlot.h"
#include "widgets/CockCard.h"
#include "widgets/Display.h"
#include "widgets/ShowNumberWidget.h"

namespace gf {

namespace {

// Adds up the experience of the levels still ahead, less what is already earned. At level 3 with
// cap 5, level costs of 100 and 200, and 40 earned, 260 is missing: 130 seconds at 2 per second.
int SecondsToCap(const MyCockInfo& cock, const Static_Train_t& ground) {
    float expToCap = -cock.curExp;
    for (int level = cock.level; level < ground.CockMaxLevel; ++level)
        expToCap += static_cast<float>(StaticDataInterface::CockLevel.GetCockExpByLevel(level));
    return ground.AddExp > 0 ? static_cast<int>(expToCap / TrainExpPerSecond(ground)) : 0;
}

}  // namespace

void TrainSlotItem::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    GF_FIELDS(fields, mCockIcon, mAddRoot, mCockLevel, mOpenRoot, mLockRoot, mDiamond, mShowNumberWidget, mDownTime);
    GF_HANDLER(fields, ButtonClick);
}

void TrainSlotItem::Start() {
    StartScheduler([this] { UpdateDownTime(); }, 1, -1);
}

void TrainSlotItem::InitItem(int64_t uid, int index, Callback callback) {
    mCockUid = uid;
    mIndex = index;
    mCallBack = std::move(callback);

    const int openSlots = UserModel::Instance().mTrainSlotNumber;
    mOpenRoot->SetActive(index < openSlots);
    mLockRoot->SetActive(index >= openSlots);
    if (index < openSlots) {
        UpdateCock();
        UpdateDownTime();
    } else {
        mDiamond->SetText(StaticDataInterface::CockSlot.GetTrainSlotPrice(index));
        // Only the first locked slot shows its price: with 3 open slots that is index 3.
        Display::ShowGroupOf(*mDiamond, index == openSlots);
    }
}

void TrainSlotItem::UpdateCock() {
    const auto cock = UserModel::Instance().FindCock(mCockUid);
    mAddRoot->SetActive(!cock);
    Display::ShowGroupOf(*mCockIcon, cock != nullptr);
    // Hidden first, because UpdateDownTime returns early for an empty slot and would leave the
    // last occupant's time showing.
    Display::ShowGroupOf(*mDownTime, false);
    if (cock) GameFunction::SetCockInfo(cock->ID, nullptr, mCockIcon);
    // Both pointers are dereferenced here, so CanStillLearn must be false without a rooster or a
    // current row.
    mDownTimeValue = CanStillLearn(mCockUid) ? SecondsToCap(*cock, *CurrentTrainRow()) : 0;
}

void TrainSlotItem::UpdateDownTime() {
    const auto cock = UserModel::Instance().FindCock(mCockUid);
    if (!cock) return;
    mDownTime->SetText(Utils::GetTime(mDownTimeValue));
    Display::ShowGroupOf(*mDownTime, mDownTimeValue > 0);
    --mDownTimeValue;
    mCockLevel->InitNumber(cock->level);
}

void TrainSlotItem::ShowAddExp(int exp, float delay) {
    const auto show = [this, exp] {
        const auto cock = UserModel::Instance().FindCock(mCockUid);
        if (!cock) return;
        Instantiate(mShowNumberWidget, &GetNode())->InitItem(exp, Constant::CockExp_ID);
        mCockLevel->InitNumber(cock->level);
    };
    StartSchedulerOnce(show, delay);
}

void TrainSlotItem::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    // Called on a copy, because it may bind this slot anew.
    if (const Callback callback = mCallBack) callback(mIndex, mCockUid);
}

}  // namespace gf
