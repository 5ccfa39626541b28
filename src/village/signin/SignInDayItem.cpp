/*
 * Shows one sign-in day and lets the player claim it. InitItem finds the day's table row and sets
 * its marks, and the button then sends the claim. A successful claim plays a burst of light, and
 * the reward pop-up opens when that ends. The gains held back during the claim stay in mGains
 * until the pop-up takes them, and mSeq holds first the blink and then the burst.
 */
#include "village/signin/SignInDayItem.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EngineHelper.h"
#include "framework/dialogs/DialogManager.h"
#include "model/ResultCode.h"
#include "model/player/UserModel.h"
#include "model/records/RewardInfo.h"
#include "model/rules/TaskRules.h"
#include "model/run/RunningManager.h"
#include "tables/tasks/StaticSignIn.h"
#include "widgets/CockCard.h"
#include "widgets/PropsWidget.h"
#include "widgets/ReceiveRewardDialog.h"

namespace gf {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kBurstSeconds = 0.5f;
constexpr float kBurstScale = 2;

}  // namespace

void SignInDayItem::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mLight, mReceiveRoot, mRewardWidget, mCockIcon, mCockQuality, mCockType1, mCockType2,
              mButtonReceive);
    GF_HANDLER(fields, ButtonClick);
    GF_QUIET_HANDLER(fields, ShowCockInfo);
}

void SignInDayItem::InitItem(int signIndex) {
    const StaticSignIn& cycle = StaticDataInterface::SignIn;
    // Wraps the running day count into the cycle, whose days count from 1. With 7 days in the
    // cycle, day 7 gives 6 % 7 + 1 = 7 and day 8 gives 7 % 7 + 1 = 1.
    mSignInData = cycle.GetSignInInfo((signIndex - 1) % cycle.GetCount() + 1);
    if (!mSignInData) return;

    const UserModel& user = UserModel::Instance();
    // Earlier days carry the received mark, and the day at the player's index can be claimed until
    // today's sign-in is made. Later days show neither mark nor button.
    const bool isClaimable = signIndex == user.mSignInDayIndex && !user.mIsSignIn;
    mReceiveRoot->SetActive(signIndex < user.mSignInDayIndex);
    mButtonReceive->SetActive(isClaimable);
    mLight->SetActive(isClaimable);
    if (isClaimable) Blink();
    ShowContents();
}

void SignInDayItem::ShowContents() {
    const Static_SignIn_t& day = *mSignInData;
    mRewardWidget->SetActive(day.Gold > 0 || day.PropsID > 0);
    // The widget shows one reward, so an item goes before gold when the day has both. ShowReward
    // lists them both.
    if (day.PropsID > 0) {
        mRewardWidget->ShowPropNumber(day.PropsID, day.PropsCount);
    } else if (day.Gold > 0) {
        mRewardWidget->ShowPropNumber(Constant::Gold_ID, day.Gold);
    }
    mCockID = day.CockID;
    mCockIcon->SetActive(mCockID > 0);
    // The null frame and name are parts this item does not have, and SetCockInfo skips them.
    GameFunction::SetCockInfo(mCockID, nullptr, mCockIcon, nullptr, mCockQuality, mCockType1, mCockType2);
}

void SignInDayItem::Blink() {
    // Starts fully transparent so that the first fade brightens. One round takes 0.3 + 0.3 = 0.6
    // seconds and repeats until Burst kills it.
    mLight->SetColor(kWhite.WithAlpha(0));
    mSeq = Tween::Sequence(this)
               .Append(Tween::Fade(mLight, 1, kFadeSeconds))
               .Append(Tween::Fade(mLight, 0, kFadeSeconds))
               .SetLoops(Tween::kForever);
}

void SignInDayItem::ButtonClick() {
    // Hidden before the claim is sent, so a second tap cannot send it again.
    mButtonReceive->SetActive(false);
    AudioManager::PlayDefaultClickSound();
    bool isSigned = false;
    // isSigned is a local that is read on the next line, so the result callback has to run before
    // Hold returns.
    mGains = HeldGains::Hold([&] { ApiHelper::SignIn([&](int code) { isSigned = code == ResultCode::Done; }); });
    if (isSigned) Burst();
}

void SignInDayItem::Burst() {
    // The endless blink also drives the light's alpha and would fight with the fade below.
    mSeq.Kill();
    // The fade is inserted at 0.5 - 0.3 = 0.2 seconds, so it ends together with the growth. The
    // mark and the pop-up wait for that end.
    mSeq = Tween::Sequence(this)
               .Append(Tween::Scale(&mLight->GetNode(), kBurstScale, kBurstSeconds))
               .Insert(kBurstSeconds - kFadeSeconds, Tween::Fade(mLight, 0, kFadeSeconds))
               .OnComplete([this] {
                   mReceiveRoot->SetActive(true);
                   ShowReward();
               });
}

void SignInDayItem::ShowReward() const {
    const Static_SignIn_t& day = *mSignInData;
    RewardInfo reward;
    if (day.Gold > 0) reward.AddProps(Constant::Gold_ID, day.Gold);
    if (day.PropsID > 0) reward.AddProps(day.PropsID, day.PropsCount);
    if (day.CockID > 0) reward.cockIDs.push_back(day.CockID);
    ReceiveRewardDialog::Open(reward, mGains);
}

// Only the claim and the close are heard.
void SignInDayItem::ShowCockInfo() {
    RunningManager::Instance->AtlasCockID = mCockID;
    DialogManager::Instance->DestroyAllDialog();
    EngineHelper::LoadSceneAsync(Constant::SampleScene);
}

}  // namespace gf
