/*
 * Shows one team place and reports taps on it. InitCockItem looks the rooster up, lets
 * ShowCockIcon draw its species and then adds the fight power. ButtonClick hands the stored UID
 * and index to the callback.
 */
#include "widgets/TeamSlot.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "model/formulas/Stats.h"
#include "model/player/UserModel.h"
#include "widgets/CockCard.h"
#include "widgets/Display.h"

namespace gf {

void TeamSlot::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mCockBg, mCockIcon, mCockFightPower, mCockQuality, mCockRoot, mAddRoot, mHeterogeneous, mMyth);
    GF_HANDLER(fields, ButtonClick);
}

void TeamSlot::InitCockItem(int64_t uid, int index, Callback callback) {
    const auto cock = UserModel::Instance().FindCock(uid);
    UID = cock ? uid : 0;
    mIndex = index;
    mCallBack = std::move(callback);
    // The callback is already stored, so a tap on an empty place still reports, with UID 0.
    if (!cock) return ShowFilled(false);

    ShowCockIcon(cock->ID);
    // Has to follow ShowCockIcon, which hides this group.
    Display::ShowGroupOf(*mCockFightPower, true);
    mCockFightPower->SetText(GameFunction::GetMyCockFightPower(uid));
}

void TeamSlot::ShowCockIcon(int cockID) {
    ShowFilled(true);
    GameFunction::SetCockInfo(cockID, mCockBg, mCockIcon, mCockName, mCockQuality, mHeterogeneous, mMyth);
    // Describe does not list the name here, so a slot without one leaves it null.
    if (mCockName) mCockName->SetColor(kWhite);  // The strip behind it already has the quality's colour.
    Display::ShowGroupOf(*mCockFightPower, false);
}

void TeamSlot::ShowFilled(bool isFilled) {
    mCockRoot->SetActive(isFilled);
    mAddRoot->SetActive(!isFilled);
}

void TeamSlot::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    if (mCallBack) mCallBack(UID, mIndex);
}

}  // namespace gf
