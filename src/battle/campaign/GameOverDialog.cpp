/*
 * Shows how a campaign fight ended and leads out of the battle scene. Start reads the parameters
 * and picks the won or the lost half, then fills it with the reward or with shortcuts to other
 * features. ButtonClick either claims the reward or looks up an exit. Both ways go through
 * mIsRewardDue, which is cleared before the reward is claimed or declined, so that it is settled
 * once.
 */
#include "battle/campaign/GameOverDialog.h"

#include <algorithm>
#include <utility>

#include "battle/campaign/LevelReward.h"
#include "battle/flow/BattleDialog.h"
#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "framework/Constant.h"
#include "framework/DataConstant.h"
#include "framework/core/AudioManager.h"
#include "model/formulas/Eligibility.h"
#include "model/formulas/EventWindows.h"
#include "model/player/UserModel.h"
#include "model/rules/CampaignRules.h"
#include "model/run/RunningManager.h"
#include "services/DataAnalyticsManager.h"
#include "tables/GameEnums.h"
#include "tables/campaign/StaticGamelevel.h"
#include "tables/roosters/StaticCock.h"
#include "widgets/CockItem.h"
#include "widgets/PropsWidget.h"

namespace gf {

namespace {

constexpr float kEmblemDelay = 0.25f, kEmblemEntranceTime = 0.533f;
// The outcome as it is reported to analytics.
constexpr int kLevelWon = 1, kLevelLost = 2;

void BackToVillage(const char* dialog) {
    // Set before leaving, so that the request is in place when the village returns.
    RunningManager::Instance->OpenDialog = dialog;
    BattleDialog::LeaveFor(Constant::MainScene);
}

// The buttons that leave the panel, and where to: a scene, and a dialog that the village opens on its return.
struct Exit {
    const char* button;
    const char* scene;
    const char* dialog = nullptr;
};
// An exit without a dialog leaves OpenDialog as it is. A button that is neither here nor one of
// the two claims does nothing beyond its click sound.
constexpr Exit kExits[] = {
    {"OK", Constant::MainScene, Constant::GameLevelGroupDialog},
    {"close", Constant::MainScene, Constant::GameLevelGroupDialog},
    {"Feed", Constant::MainScene, Constant::MyCocksDialog},
    {"Dispatch", Constant::MainScene, Constant::DispatchSelectDialog},
    {"Train", Constant::TrainScene},
    {"mating", Constant::MatingScene},
    {"catch", Constant::CatchScene},
};

}  // namespace

void GameOverDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mBattleWinRoot, mBattleLoseRoot, mWinSpin, mLoseSpin, mBattleCockItem, mPropsWidgets, mRewardRoot,
              mNoRewardRoot, mFeedButton, mMatingButton, mDispatchButton);
    GF_HANDLER(fields, ButtonClick, "oneGold", "threeGold", "OK", "close", "Feed", "Dispatch", "Train", "mating",
               "catch");
}

void GameOverDialog::Start() {
    const bool isWin = GetParameter<bool>("isWin");
    mGroupID = GetParameter<int>("groupID");
    mLevelID = GetParameter<int>("levelID");
    // A win without a reward shows mNoRewardRoot, and so does a loss, whatever "isHasReward" says.
    mIsRewardDue = isWin && GetParameter<bool>("isHasReward");

    mBattleWinRoot->SetActive(isWin);
    mBattleLoseRoot->SetActive(!isWin);
    mRewardRoot->SetActive(mIsRewardDue);
    mNoRewardRoot->SetActive(!mIsRewardDue);
    // Captures the chosen emblem rather than this, so the delayed call does not touch the dialog.
    CallAfter(kEmblemDelay, [emblem = isWin ? mWinSpin : mLoseSpin] {
        emblem->Play("start", Repeat::Once);
        emblem->Queue("idle", Repeat::Loop, kEmblemEntranceTime);
    });
    ShowFighter(isWin);
    isWin ? ShowReward() : ShowShortcuts();
}

// Also reports the result to analytics, so it should run once per fight. If the rooster is not
// found, the item is set up with null and the level is still reported, but no species is.
void GameOverDialog::ShowFighter(bool isWin) {
    const auto cock = UserModel::Instance().FindCock(GetParameter<int64_t>("cockUID"));
    mBattleCockItem->InitCockItem(cock.get(), 0);
    mBattleCockItem->ShowMyCockFightPower();

    DataAnalyticsManager& analytics = DataAnalyticsManager::Instance();
    analytics.Level(StageKey(mGroupID, mLevelID), isWin ? kLevelWon : kLevelLost);
    if (const auto* species = cock ? cock->GetSpecies() : nullptr) analytics.FightCockType(species->ID, species->Name);
}

void GameOverDialog::ShowReward() {
    const auto* level = StaticDataInterface::GameLevel.GetGameLevel(mGroupID, mLevelID);
    // Without a row for the level the icons stay as they were, and the video button is not
    // reported as shown.
    if (!level) return;
    ShowLevelReward(mPropsWidgets, *level, true);
    DataAnalyticsManager::Instance().OnRewardVideoButtonShow(DataConstant::AdPosition_StageReward);
}

// Runs only after a loss. Dispatch goes by the Train module, so the two open together.
void GameOverDialog::ShowShortcuts() {
    mFeedButton->SetActive(GameFunction::IsModuleOpen(OpenModuleType::FeedCock));
    mMatingButton->SetActive(GameFunction::IsModuleOpen(OpenModuleType::Mating));
    mDispatchButton->SetActive(GameFunction::IsModuleOpen(OpenModuleType::Train));
}

void GameOverDialog::Claim(bool isTripled) {
    // The flag is cleared as it is tested, so a second claim returns here. If "oneGold" is tapped
    // while a video is pending, the video's Claim(true) finds false and pays nothing.
    if (!std::exchange(mIsRewardDue, false)) return;
    ApiHelper::ReciveGameLevelReward(mGroupID, mLevelID, isTripled);
    BackToVillage(Constant::GameLevelGroupDialog);
}

void GameOverDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "oneGold") return Claim(false);
    if (button == "threeGold") {
        // Once the reward is settled, no video is offered for it.
        if (mIsRewardDue) {
            GameFunction::ShowRewardAd(DataConstant::AdPosition_StageReward, WhileAlive(this, [this] { Claim(true); }));
        }
        return;
    }
    // Compares the text of the names, since button is a std::string; the first match decides.
    const auto exit = std::ranges::find_if(kExits, [&](const Exit& exit) { return button == exit.button; });
    if (exit == std::end(kExits)) return;
    // Only a claim pays: any other way out turns the reward down.
    if (std::exchange(mIsRewardDue, false)) ApiHelper::DeclineGameLevelReward(mGroupID, mLevelID);
    if (exit->dialog) RunningManager::Instance->OpenDialog = exit->dialog;
    BattleDialog::LeaveFor(exit->scene);
}

}  // namespace gf
