/*
 * Shows the winner and settles the contest while opening, so the settlement does not wait for the
 * close button. Closing clears the dialogs and, after a win, presents the gold.
 */
#include "competitions/beauty/BeautyResultDialog.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/DialogManager.h"
#include "model/rules/AuctionRules.h"
#include "widgets/CockCard.h"
#include "widgets/ShowRewardComponent.h"

namespace gf {
namespace {

// Shared by the printed amount, the settlement and the final gold display, which keeps the three
// equal.
constexpr int kPrizeGold = 1000;

}  // namespace

void BeautyResultDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mCockImage, mWinObj, mLostObj, mGoldText);
    GF_HANDLER(fields, ButtonClick, "Close");
}

void BeautyResultDialog::Start() {
    mIsWin = GetParameter<bool>("IsWin");
    mWinObj->SetActive(mIsWin);
    mLostObj->SetActive(!mIsWin);
    GameFunction::SetCockInfo(GetParameter<int>("CockID"), nullptr, mCockImage);
    if (mIsWin) mGoldText->SetText(kPrizeGold);
    ApiHelper::EndBeauty(kPrizeGold);
}

void BeautyResultDialog::ButtonClick(const std::string& button) {
    if (button != "Close") return;
    // The contest dialog is still open underneath, since it does not close itself when it opens
    // this one.
    DialogManager::Instance->DestroyAllDialog();
    if (mIsWin) ShowRewardComponent::Instance->ShowGoldGet(kPrizeGold);
}

}  // namespace gf
