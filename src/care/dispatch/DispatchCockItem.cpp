#include "care/dispatch/DispatchCockItem.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "widgets/Display.h"

namespace gf {

void DispatchCockItem::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mCockBg, mCockIcon, mCockQuality, mCockName, mCockFightPower, mCockRoot, mAddRoot, mHeterogeneous,
              mMyth);
    GF_HANDLER(fields, ButtonClick);
}

void DispatchCockItem::InitCockItem(int64_t uid, int index, Callback callback) {
    UID = uid;
    mIndex = index;
    mCallBack = std::move(callback);
    const auto cock = UserModel::Instance().FindCock(uid);
    if (!cock) {
        mCockRoot->SetActive(false);
        return mAddRoot->SetActive(true);
    }
    ShowCockIcon(cock->ID);
    Display::ShowGroupOf(*mCockFightPower, true);
    mCockFightPower->SetText(GameFunction::GetMyCockFightPower(uid));
}

void DispatchCockItem::ShowCockIcon(int cockID) {
    mCockRoot->SetActive(true);
    mAddRoot->SetActive(false);
    Display::ShowGroupOf(*mCockFightPower, false);
    GameFunction::SetCockInfo(cockID, mCockBg, mCockIcon, mCockName, mCockQuality, mHeterogeneous, mMyth);
    // The name strip already has the colour of the quality.
    mCockName->SetColor(Color::FromRgb(0xffffff));
}

void DispatchCockItem::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    if (mCallBack) mCallBack(UID, mIndex);
}

}  // namespace gf
