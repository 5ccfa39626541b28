/*
 * Plays rounds of rock-paper-scissors for a pot of gold. A round draws the egg's hand, lets
 * MoraAnim deal, counts down for a card, then reveals and settles it; MoraAnim's callbacks lead
 * from one step to the next. A draw starts the next round by itself, while a win or a loss waits
 * for a button. The pot in mCurGold lives across rounds and reaches the player on closing after a
 * win, or through a reward ad after a loss.
 */
#include "minigames/mora/MoraDialog.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/DataConstant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/RandomHelper.h"
#include "framework/util/Utils.h"
#include "minigames/mora/MoraAnim.h"
#include "model/formulas/EventWindows.h"
#include "model/player/UserModel.h"
#include "model/rules/ResourceRules.h"
#include "tables/catching/StaticEggEvent.h"
#include "tables/economy/StaticGoldHelper.h"

namespace gf {
namespace {

constexpr int kEventID = 201;
constexpr int kHands = 3;
constexpr float kSecondsToChoose = 5;
constexpr std::string_view kCardButton = "card";

MoraType RandomHand() {
    return static_cast<MoraType>(RandomHelper::RandomRange(1, kHands + 1));
}

}  // namespace

void MoraDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mMoraAnim, mRoundResultIcon, mRoundResultIconSprites, mGoldValue, mLoseGoldTip,
              mSelectDownTimeText, mAgainRoot, mLoseRoot, mSelectDownTimeSlider);
    GF_HANDLER(fields, ButtonClick, "ok", "again", "lose", "close", "tip", "card0", "card1", "card2");
}

// Each hand beats the next in the enum, and the last beats the first.
MoraDialog::BattleResult MoraDialog::Judge(MoraType self, MoraType egg) {
    // Adding kHands keeps the dividend from going below zero, since % keeps the sign in C++. Stone
    // (1) against Scissors (2) gives 4 % 3 = 1, Win; Stone against Step (3) gives 5 % 3 = 2, Lose;
    // equal hands give 0, None.
    return static_cast<BattleResult>((static_cast<int>(egg) - static_cast<int>(self) + kHands) % kHands);
}

void MoraDialog::Start() {
    const auto* row = StaticDataInterface::EggEvent.GetEggEvent(kEventID);
    // The asset check reports the missing row; the shot just ends without a game.
    if (!row) {
        Log::Error("彩蛋数据不存在：{}", kEventID);
        return Leave();
    }
    const float multiple = Utils::FloatParseByString(row->Multiple);
    const int goldUnit = StaticDataInterface::GoldHelper.GetGold(UserModel::Instance().mGameGroupID);
    // The cast drops any fraction of a coin.
    mCurGold = static_cast<int64_t>(multiple * static_cast<float>(goldUnit));
    mGoldValue->SetText(mCurGold);
    mMoraAnim->InitUI();
}

void MoraDialog::ButtonClick(const std::string& parameter) {
    AudioManager::PlayDefaultClickSound();
    if (parameter == "ok") {
        StartGame();
    } else if (parameter.starts_with(kCardButton)) {
        // The digits after "card" are the index, so "card2" selects card 2.
        SelectCard(std::stoi(parameter.substr(kCardButton.size())));
    } else if (parameter == "again") {
        AgainGame();
    } else if (parameter == "lose") {
        WinBack();
    } else if (parameter == "close") {
        // Before the first win and after a loss there is nothing to pay.
        if (mIsHasReward) ApiHelper::UpdateGold(mCurGold);
        Leave();
    } else if (parameter == "tip") {
        DialogManager::Instance->CreateDialog(Constant::MoraTipDialog);
    }
}

void MoraDialog::StartGame() {
    mEggMoraType = RandomHand();
    // Shows a full clock during the deal; the countdown itself begins in the callback.
    ShowTimeLeft(kSecondsToChoose);
    mMoraAnim->StartGame([this] { StartDownTime(); });
}

void MoraDialog::AgainGame() {
    mAgainRoot->SetActive(false);
    mEggMoraType = RandomHand();
    ShowTimeLeft(kSecondsToChoose);
    mMoraAnim->AgainGame([this] { StartDownTime(); });
}

void MoraDialog::StartDownTime() {
    mIsSelectCard = true;
    // The time left sits behind a shared pointer so that the const lambda can lower it, and copies
    // of the lambda share one clock.
    const auto tick = [this, left = std::make_shared<float>(kSecondsToChoose)] {
        *left -= Time::Delta();
        ShowTimeLeft(*left);
        if (*left <= 0) SelectCard(RandomHelper::RandomRange(0, kHands));
    };
    StartScheduler(tick, 0, -1);
}

void MoraDialog::ShowTimeLeft(float seconds) {
    mSelectDownTimeText->SetText(static_cast<int>(seconds));
    mSelectDownTimeSlider->SetFillAmount(seconds / kSecondsToChoose);
}

void MoraDialog::SelectCard(int index) {
    // Reads and clears the flag in one step, so the first pick of a round counts, be it a press or
    // the timeout, and presses outside the countdown do nothing.
    if (!std::exchange(mIsSelectCard, false)) return;
    // A tick left running could run out in the next round and pick a card there too early.
    RemoveAllScheduler();
    mMoraAnim->ShowSelfCard(index, [this, index] { Reveal(index); });
}

void MoraDialog::Reveal(int index) {
    // Card indexes count from 0 and hands from 1, hence the + 1 here and the - 1 for the egg's
    // card below.
    const BattleResult result = Judge(static_cast<MoraType>(index + 1), mEggMoraType);
    mRoundResultIcon->SetSprite(mRoundResultIconSprites.at(static_cast<size_t>(result)));
    mMoraAnim->PlayRoundResult(index, static_cast<int>(mEggMoraType) - 1, [this, result] { Settle(result); });
}

void MoraDialog::Settle(BattleResult result) {
    // A draw leaves both the pot and mIsHasReward as they were.
    if (result == BattleResult::None) return AgainGame();
    mIsHasReward = result == BattleResult::Win;
    // A pot of 100 becomes 200, then 400. A loss does not clear it, because the tip below and
    // WinBack still need the amount.
    if (mIsHasReward) mCurGold *= 2;
    mGoldValue->SetText(mCurGold);
    mLoseGoldTip->SetText(fmt::format("你损失了{0}奖金，是否要夺回损失?", mCurGold));
    (mIsHasReward ? mAgainRoot : mLoseRoot)->SetActive(true);
}

void MoraDialog::WinBack() {
    // The callback holds its own copy of the pot and pays before it looks at the dialog, so the
    // payment does not depend on the dialog still being there.
    GameFunction::ShowRewardAd(DataConstant::AdPosition_Little_Mora, [self = Ref(this), pot = mCurGold] {
        ApiHelper::UpdateGold(pot);
        if (self && !self->GetDestroy()) self->Leave();
    });
}

void MoraDialog::Leave() {
    if (const auto callBack = GetParameter<std::function<void()>>("callBack")) callBack();
    Close();
}

}  // namespace gf
