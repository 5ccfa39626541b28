/*
 * Shows either an item or a species in one widget by switching between two icons that share a text
 * line. The item methods all pass through InitProps, which stores the callback and id and picks
 * the picture; the count line is dressed around that call. The stored id then serves ShowSelect
 * and the tap.
 */
#include "widgets/PropsWidget.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/player/UserModel.h"
#include "tables/economy/StaticProps.h"
#include "widgets/CockCard.h"
#include "widgets/Display.h"

namespace gf {

namespace {

constexpr float kLackingAlpha = 0.4f;
// The largest amounts that each picture of money stands for.
constexpr int kFewDiamonds = 10, kLittleGold = 3000, kSomeGold = 5000;

bool IsMoney(int propsID) {
    return propsID == Constant::Gold_ID || propsID == Constant::Diamond_ID;
}

// The limits are inclusive: 3000 gold gives "_1", 3001 gives "_2" and 5001 gives "_3". Items other
// than money have a single picture and get no suffix.
const char* HeapSuffix(int propsID, int64_t count) {
    if (propsID == Constant::Diamond_ID) return count <= kFewDiamonds ? "_1" : "_2";
    if (propsID == Constant::Gold_ID) return count <= kLittleGold ? "_1" : count <= kSomeGold ? "_2" : "_3";
    return "";
}

}  // namespace

void PropsWidget::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mPropsIcon, mPropsCount, mSelect, mCockIcon, mHighLight, CockBgGroup);
    GF_HANDLER(fields, ButtonClick);
}

void PropsWidget::InitProps(int propsID, Callback callback) {
    const Static_Props_t* props = StaticDataInterface::Props.GetProps(propsID);
    // An unknown id returns before anything is stored, so the former callback, id and picture
    // remain.
    if (!props) return Log::Error("找不到道具ID：{}", propsID);
    mCallBack = std::move(callback);
    mPropsID = propsID;
    mCockIcon->SetActive(false);
    mPropsIcon->SetActive(true);
    Display::ShowPicture("Props/" + props->Icon + HeapSuffix(propsID, mCount), mPropsIcon);
}

void PropsWidget::ShowProps(int propsID, Callback callback) {
    InitProps(propsID, std::move(callback));
    mPropsCount->SetActive(false);
}

void PropsWidget::ShowPropNumber(int propsID, int64_t count, Callback callback) {
    // Must precede InitProps, which reads mCount to choose the heap's picture.
    mCount = count;
    InitProps(propsID, std::move(callback));
    mPropsCount->SetText(count);
    // The line may still wear the colour of a rooster's quality that this icon, recycled in a list, showed before.
    mPropsCount->SetColor(kWhite);
}

void PropsWidget::ShowMySelfNumber(int propsID, int64_t count, Callback callback) {
    ShowPropNumber(propsID, count, std::move(callback));
    const int64_t held = Display::HeldAmount(propsID);
    // Holding 3 of 5 needed gives "3/5" in kShortColor; holding exactly 5 counts as enough. Money
    // keeps the plain amount that ShowPropNumber wrote.
    if (!IsMoney(propsID)) mPropsCount->SetText(fmt::format("{}/{}", held, count));
    // Set last, because ShowPropNumber turns the line white.
    mPropsCount->SetColor(held < count ? kShortColor : kEnoughColor);
}

void PropsWidget::ShowCock(int cockID) {
    // A tap must not explain the item that the icon showed before.
    mPropsID = 0;
    mPropsIcon->SetActive(false);
    mPropsCount->SetActive(true);
    GameFunction::SetCockInfo(cockID, nullptr, mCockIcon, mPropsCount);
    mCockIcon->SetActive(true);
}

void PropsWidget::ShowGroup(int propsID) {
    CockBgGroup->SetAlpha(UserModel::Instance().GetPropsCount(propsID) > 0 ? 1 : kLackingAlpha);
}

void PropsWidget::ShowSelect(int propID) {
    mSelect->SetActive(propID == mPropsID);
}

void PropsWidget::ShowHighLight(bool isShow) {
    mHighLight->SetActive(isShow);
}

void PropsWidget::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    // The local copy keeps the function alive if the call binds this widget anew. While a species
    // is shown, the id passed is 0.
    if (const Callback callback = mCallBack) return callback(mPropsID);
    if (mPropsID != 0 && !IsMoney(mPropsID))
        DialogManager::Instance->CreateDialog(Constant::PropsTipDialog, {{"propsID", mPropsID}});
}

}  // namespace gf
