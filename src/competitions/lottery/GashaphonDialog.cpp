/*
 * Runs one draw of the capsule machine from button to prize. A press asks StartLottery, and on
 * success PerformFirstAnimation sends the draw to the server. The answer books the draw and pays a
 * prize of the game's own, while Present plays the show and reveals the result afterwards. Init
 * derives both buttons and the labels from the counters in UserModel, so it has to run again when
 * those change.
 */
#include "competitions/lottery/GashaphonDialog.h"

#include <fmt/format.h>

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/RandomHelper.h"
#include "model/ResultCode.h"
#include "model/formulas/EventWindows.h"
#include "model/player/UserModel.h"
#include "model/records/PropsAmount.h"
#include "model/records/RewardInfo.h"
#include "model/rules/CockRules.h"
#include "model/rules/EventRules.h"
#include "model/rules/ResourceRules.h"
#include "services/NetAPI.h"
#include "services/NetConfigManager.h"
#include "tables/GameEnums.h"
#include "tables/StaticConfig.h"
#include "tables/prizes/StaticLuckDraw.h"
#include "tables/roosters/StaticCock.h"
#include "widgets/ReceiveRewardDialog.h"
#include "widgets/ShowRewardComponent.h"

namespace gf {
namespace {

constexpr int kDraws = 5;
constexpr float kSpinnerDelay = 1;
constexpr float kPulseScale = 1.4f, kPulseSeconds = 0.8f;
constexpr float kTurnSeconds = 1.84f, kBurstSeconds = 1.1f, kAdmireSeconds = 2;
constexpr float kDimmed = 0.5f;

const UserModel& User() {
    return UserModel::Instance();
}

bool AreDrawsUsedUp() {
    return User().mLotteryIndex >= kDraws;
}

int NextDrawCost() {
    // The index is the number of draws already made, so call this only while draws remain: 0 looks
    // up the first cost, 4 the fifth.
    return StaticDataInterface::Configs.GetIntArrayDataById("LotteryCostNumber").at(User().mLotteryIndex);
}

std::string WhyNoDraw() {
    // This test comes first because the cost below may only be looked up while a draw remains.
    // With a cost of 5 and 3 videos watched, the last line asks for 2 more.
    if (AreDrawsUsedUp()) return "您的抽奖机会已用完";
    if (User().mIsLotteryed) return "每天只能抽奖一次";
    return fmt::format("还要观看{}次广告", NextDrawCost() - User().mLottryCount);
}

void AskForOwedAddress() {
    if (GameFunction::IsLetteryReward() && !User().mIsCommitAddress)
        DialogManager::Instance->CreateDialog(Constant::LotteryDialog);
}

// For the draw just booked: a row of the prize table, or after the last draw a god rooster.
std::vector<PropsAmount> RollOwnPrize() {
    // The count already includes the current draw, so it reaches 5 on the last one, and that one
    // skips the prize table.
    if (AreDrawsUsedUp())
        return {
            {ApiHelper::kCockRewardType, RandomHelper::RandomItem(StaticDataInterface::Cocks.GetAllGodTypeCocks())}};
    const auto* row = StaticDataInterface::LuckDraw.GetRandomData();
    return row ? ParsePropsAmounts(row->PropType, row->PropParameter) : std::vector<PropsAmount>{};
}

// Books each entry with the player at once and notes it in the result, which Present shows later.
// For a rooster the parameter is its id, for anything else an amount.
RewardInfo PayOwnPrize() {
    RewardInfo paid;
    for (const auto& [type, parameter] : RollOwnPrize()) {
        if (type == ApiHelper::kCockRewardType) {
            ApiHelper::ReceiveCatchCock(parameter, 0, GainCockPath::Active, CockKindType::None, ApiHelper::kRollGrowth);
            paid.cockIDs.push_back(parameter);
        } else {
            ApiHelper::UpdateProps(type, parameter);
            paid.AddProps(type, parameter);
        }
    }
    return paid;
}

// The server may know kinds of prize that the game has no picture for.
void ShowPrizePicture(int rewardType, const std::vector<Sprite>& sprites, Image& image) {
    // Types count from 1 and sprites from 0: with 4 sprites, type 4 takes index 3 and type 5 hides
    // the image. The type must be positive, which Present checks.
    const bool isKnown = rewardType <= std::ssize(sprites);
    image.SetActive(isKnown);
    if (isKnown) image.SetSprite(sprites[rewardType - 1]);
}

}  // namespace

void GashaphonDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mAdvertisementTxt, mLuckDrawCount, mSpin_1, mSpin_2, mBlackPanel, mGifeShow, mActiveTime);
    GF_FIELDS(fields, mRewardIcon, mRewardName, mRewardIconSprites, mRewardNameSprites, mLunckDrawObj,
              mAdvertisementObj, mAddressObj);
    GF_QUIET_HANDLER(fields, ButtonClick, "return", "luckDraw", "rule", "address", "hideReward", "advertisement");
}

void GashaphonDialog::Start() {
    Tween::Scale(mLunckDrawObj, kPulseScale, kPulseSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
    Init();
    AskForOwedAddress();
}

void GashaphonDialog::Init() {
    const bool isOverForToday = User().mIsLotteryed || AreDrawsUsedUp();
    // The order of the tests matters: NextDrawCost is evaluated only if a draw is left today.
    const bool canDraw = !isOverForToday && User().mLottryCount >= NextDrawCost();
    mLunckDrawObj->SetActive(canDraw);
    mAdvertisementObj->SetActive(!canDraw);
    if (isOverForToday) return mAdvertisementTxt->SetText("0/0");

    mAdvertisementTxt->SetText(fmt::format("{}/{}", User().mLottryCount, NextDrawCost()));
    mLuckDrawCount->SetText(fmt::format("{}/{}", User().mLotteryIndex, kDraws));
    mActiveTime->SetText(NetConfigManager::Instance->GetLotteryActiveTime());
}

void GashaphonDialog::ButtonClick(const std::string& type) {
    if (type == "return") {
        Close();
    } else if (type == "luckDraw") {
        ApiHelper::StartLottery([this](int code) {
            if (code == ResultCode::Done) PerformFirstAnimation();
        });
    } else if (type == "rule") {
        DialogManager::Instance->CreateDialog(Constant::LotteryTipDialog);
    } else if (type == "address") {
        DialogManager::Instance->CreateDialog(Constant::LotteryDialog);
    } else if (type == "hideReward") {
        HideShow();
    } else if (type == "advertisement") {
        DialogManager::AddTipDialog(WhyNoDraw());
    }
}

void GashaphonDialog::PerformFirstAnimation() {
    const auto onAnswer = [machine = Ref<GashaphonDialog>(this)](int rewardType) {
        DialogManager::RemoveLoadingCricle();
        // Booked before paying, because RollOwnPrize reads the draw count to tell whether this was
        // the last draw.
        ApiHelper::EndLottery(rewardType);
        // Paid and saved now, but celebrated when the capsule opens: labels would give the prize away before.
        RewardInfo paid;
        const HeldGains gains = HeldGains::Hold([&] {
            if (rewardType <= 0) paid = PayOwnPrize();
        });
        // With the machine closed there is no show to wait for, so the held gains come out at
        // once.
        if (!machine) return gains.Show();
        machine->Init();
        machine->StartRoutine(machine->Present(rewardType, std::move(paid), gains));
    };
    const auto onFailure = [](NetAPI::Fault) {
        DialogManager::RemoveLoadingCricle();
        ApiHelper::AbortLottery();
        DialogManager::AddTipDialog("抽奖失败，请稍后重试");
    };
    DialogManager::AddLoadingCricle(kSpinnerDelay);
    // The server is told the number of the draw counted from 1, so the first goes out as 1 while
    // the index is still 0.
    NetAPI::Lottery(User().mLotteryIndex + 1, onAnswer, onFailure);
}

// Parameters are taken by value because the routine outlives the call that started it; references
// would dangle after the first wait. The prize appears after 1.84 + 1.1 = 2.94 seconds.
Routine GashaphonDialog::Present(int rewardType, RewardInfo paid, HeldGains gains) {
    mBlackPanel->SetActive(true);
    mBlackPanel->SetColor(kBlack.WithAlpha(0));
    mSpin_1->Play("animation", Repeat::Once);
    mSpin_1->Queue("idle");
    co_await WaitSeconds{kTurnSeconds};

    mBlackPanel->SetAlpha(kDimmed);
    mSpin_2->SetActive(true);
    mSpin_2->Play("animation", Repeat::Once);
    co_await WaitSeconds{kBurstSeconds};
    mSpin_2->SetActive(false);

    if (rewardType > 0) {
        ShowRealPrize(rewardType);
        co_await WaitSeconds{kAdmireSeconds};
        AskForOwedAddress();
        // The picture stays up after this until the hideReward button calls HideShow.
        co_return;
    }
    HideShow();
    if (paid.propsIDs.empty() && paid.cockIDs.empty()) {
        // No dialog opens that could take over the held gains, so they are shown here.
        gains.Show();
    } else {
        ReceiveRewardDialog::Open(paid, gains);
    }
}

void GashaphonDialog::ShowRealPrize(int rewardType) {
    mGifeShow->SetActive(true);
    ShowPrizePicture(rewardType, mRewardIconSprites, *mRewardIcon);
    ShowPrizePicture(rewardType, mRewardNameSprites, *mRewardName);
}

void GashaphonDialog::HideShow() {
    mBlackPanel->SetActive(false);
    mGifeShow->SetActive(false);
}

}  // namespace gf
