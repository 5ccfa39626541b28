/*
 * Shows one line-up place as either a rooster or an add sign, and reports taps through a callback
 * with the rooster's uid and the place's index.
 */
#include "competitions/pvp/PvpAddCockItem.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "widgets/Display.h"

namespace gf {

void PvpAddCockItem::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mCockBg, mCockIcon, mCockFightPower, mCockQuality, mCockRoot, mAddRoot, mHeterogeneous, mMyth);
    GF_HANDLER(fields, ButtonClick);
}

void PvpAddCockItem::InitCockItem(int64_t uid, int index, Callback callback) {
    const auto cock = UserModel::Instance().FindCock(uid);
    // An unknown uid becomes 0, which is what a tap on the empty place then reports.
    UID = cock ? uid : 0;
    mIndex = index;
    mCallBack = std::move(callback);
    if (!cock) return ShowFilled(false);

    ShowCockIcon(cock->ID);
    // ShowCockIcon hides the power, so it has to be switched on again after that call.
    Display::ShowGroupOf(*mCockFightPower, true);
    mCockFightPower->SetText(GameFunction::GetMyCockFightPower(uid));
}

// Needs only a species id, without an owned rooster, and so shows no power.
void PvpAddCockItem::ShowCockIcon(int cockID) {
    ShowFilled(true);
    GameFunction::SetCockInfo(cockID, mCockBg, mCockIcon, nullptr, mCockQuality, mHeterogeneous, mMyth);
    Display::ShowGroupOf(*mCockFightPower, false);
}

void PvpAddCockItem::ShowFilled(bool isFilled) {
    mCockRoot->SetActive(isFilled);
    mAddRoot->SetActive(!isFilled);
}

void PvpAddCockItem::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    if (mCallBack) mCallBack(UID, mIndex);
}

}  // namespace gf
