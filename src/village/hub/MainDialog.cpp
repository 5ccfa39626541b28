/*
 * Runs the village's main screen: it draws the buttons' states, opens what they lead to and raises
 * two pop-ups unasked. Start prepares what Refresh reads, draws once, and then a one-second tick
 * repeats the refresh and tries both pop-ups. Nothing pushes changes of state to the buttons, so a
 * dot can lag by up to a tick. The pop-ups keep their "already shown" marks in RunningManager and
 * UserModel, not in this dialog. Taps go through one table for plain buttons and a chain of cases
 * for the rest.
 */
#include "village/hub/MainDialog.h"

#include <algorithm>
#include <map>

#include "engine/data/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/core/CommonEventType.h"
#include "framework/core/TutorialGate.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/Utils.h"
#include "model/ResultCode.h"
#include "model/formulas/Eligibility.h"
#include "model/formulas/EventWindows.h"
#include "model/player/UserModel.h"
#include "model/records/PropsAmount.h"
#include "model/rules/CampaignRules.h"
#include "model/rules/EventRules.h"
#include "model/rules/ShopRules.h"
#include "model/run/RunningManager.h"
#include "services/NetConfigManager.h"
#include "tables/GameEnums.h"
#include "tables/StaticConfig.h"
#include "tables/campaign/StaticGamelevel.h"
#include "tables/roosters/StaticComboCock.h"
#include "tables/tasks/StaticDailyTaskReward.h"
#include "village/hub/ModuleLock.h"

namespace gf {
namespace {

constexpr float kRefreshSeconds = 1;
// On arrival the rating prompt goes first, and then keeps the gift box waiting.
constexpr float kRatingDelay = 0.2f;
constexpr float kGiftBoxDelay = 0.3f;

// The buttons that do nothing but open a dialog.
const std::map<std::string_view, const char*> kDialogOfButton = {
    {"gameLevel", Constant::GameLevelGroupDialog},
    {"myCocks", Constant::MyCocksDialog},
    {"MainQuests", Constant::MainQuests},
    {"signIn", Constant::SignInDialog},
    {"Achievement", Constant::AchievementDialog},
    {"Beauty", Constant::BeautyEnterDialog},
    {"Gift", Constant::GashaphonDialog},
    {"receiveAdsGold", Constant::AdsRewardDialog},
    {"GMShop", Constant::GMShopDialog},
};

void Open(const char* dialog) {
    DialogManager::Instance->CreateDialog(dialog);
}

// A tier is the position of its threshold in the row's list, counted from 0, and is what
// mDailyTaskRewards records. With thresholds 20, 40, 60, tier 0 claimed and 45 points, tier 0 is
// skipped and tier 1 answers true.
bool HasDailyChestToOpen(const Static_DailyTaskReward_t& reward) {
    const UserModel& user = UserModel::Instance();
    const int points = user.GetDailyTaskPoints();
    int tier = 0;
    for (const int threshold : Utils::ParseList<int>(reward.PointNumber)) {
        if (points >= threshold && !user.mDailyTaskRewards.contains(tier)) return true;
        ++tier;
    }
    return false;
}

// Calls for attention only while the module is open, the contest is on and the player's count of
// times is still zero.
bool IsContestWaiting() {
    return GameFunction::IsModuleOpen(OpenModuleType::Beauty) && GameFunction::IsBeautyDuring() &&
           UserModel::Instance().mBeautyTimes <= 0;
}

// Recipes count in order, up to the first for which the player has no rooster.
bool CanBuildMecha() {
    const UserModel& user = UserModel::Instance();
    for (const Static_ComboCock_t& recipe : StaticDataInterface::ComboCock.GetComboCock()) {
        // Either of the recipe's two roosters will do.
        const auto fits = [&recipe](const auto& entry) {
            return entry.second->ID == recipe.CockId || entry.second->ID == recipe.BasicsCock;
        };
        // A missing rooster ends the whole search, so the order of the table matters: later
        // recipes are not looked at, even if they could be built.
        if (std::none_of(user.mCocks.begin(), user.mCocks.end(), fits)) return false;
        const auto isHeld = [&user](const PropsAmount& part) { return user.GetPropsCount(part.id) >= part.count; };
        // Missing parts, by contrast, only move the search on to the next recipe. Holding exactly
        // the required count is enough.
        if (std::ranges::all_of(ParsePropsAmounts(recipe.PropId, recipe.PropCount), isHeld)) return true;
    }
    return false;
}

// Once each time that the box appears.
void PopUpGiftBox() {
    const UserModel& user = UserModel::Instance();
    const DialogManager& dialogs = *DialogManager::Instance;
    // Each early return here leaves the marks untouched, so the box is tried again at the next
    // tick and opens once the obstacle has gone.
    if (TutorialGate::IsTutorialRunning() || user.mPvpInfo->isPvpFight) return;
    if (dialogs.IsDialogExist(Constant::FiveStarAppraiseDialog) || dialogs.IsDialogExist(Constant::AdsRewardDialog))
        return;
    if (!GameFunction::IsOpenFunction(StaticDataInterface::Configs.GetIntDataById("AdsStayGameLevel"))) return;
    if (RunningManager::Instance->IsOpenAdsBox || user.mAdsBoxStatus != AdsBoxStatus::Appear) return;
    // Marked before the dialog opens, so that the next tick turns back at the check above instead
    // of opening it again.
    RunningManager::Instance->IsOpenAdsBox = true;
    Open(Constant::AdsRewardDialog);
}

// At most once a day, and never after the player has rated.
void PopUpRating() {
    UserModel& user = UserModel::Instance();
    if (TutorialGate::IsTutorialRunning() || user.mIsCompleteFiveStar || user.mIsShowFiveStar) return;
    // Reading the request also clears it, so one request gives one prompt. It comes after the
    // other checks on purpose: a request made during the tutorial survives until the tutorial is
    // over.
    if (!std::exchange(RunningManager::Instance->IsOpenFiveStar, false)) return;
    Open(Constant::FiveStarAppraiseDialog);
    user.ShowFiveStar();
}

void PassLevelForDeveloper() {
    const int chapter = UserModel::Instance().mGameGroupID;
    const int level = UserModel::Instance().mGameLevelID;
    // Chapter and level are copied into the callback, because the player's current level may have
    // changed by the time it runs. The tip needs both a successful code and a row in the table, as
    // the row supplies the name.
    ApiHelper::EndBattle(0, chapter, level, true, [=](int code) {
        const Static_Gamelevel_t* row = StaticDataInterface::GameLevel.GetGameLevel(chapter, level);
        if (code == ResultCode::Done && row) DialogManager::AddTipDialog("GM通关：" + row->Name);
    });
}

}  // namespace

void MainDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mAdsBoxDownTime, mAdsButton, mAdsIcon, mAdsIconSprites, mSignInRed, mDailyTaskRed, mBeautyRed,
              mComboRed, mDailyTaskLocked, mGMButton, mLotteryButton);
    // A word must be listed here for the layout to bind it, and must also be handled in
    // ButtonClick, through the table or a case of its own.
    GF_HANDLER(fields, ButtonClick, "task", "comboCock", "Eliminate", "sample", "GMPassLevel", "Achievement", "Beauty",
               "GMShop", "Gift", "MainQuests", "gameLevel", "myCocks", "receiveAdsGold", "signIn");
    // The words come from the step table itself, so a new step needs no second entry here.
    GF_WORDS_HANDLER(fields, StartGuideEvent, GuideSteps().Words());
}

void MainDialog::Start() {
    // Must be set before the first Refresh, which compares the player's progress with it to lock
    // the daily tasks.
    mDailyTaskOpenLevel = StaticDataInterface::GameLevel.GetUnlockModuelLevel(OpenModuleType::DailyTask);
    mGMButton->SetActive(false);
    UserModel::Instance().RefreshAdsBoxStatus();
    Refresh();
    StartScheduler(
        [this] {
            // Refresh goes first because it can turn a hidden box into an offered one, which
            // PopUpGiftBox then sees in the same tick.
            Refresh();
            PopUpGiftBox();
            PopUpRating();
        },
        kRefreshSeconds, -1);
    // These two early tries, at 0.2 s and 0.3 s, spare the player the wait for the first tick at 1
    // s.
    StartSchedulerOnce(&PopUpRating, kRatingDelay);
    StartSchedulerOnce(&PopUpGiftBox, kGiftBoxDelay);
    AudioManager::PlayBgMusic("Sound/mainBgm");
    Subscribe(CommonEventType::COMMON_DIALOG_CHANGED,
              [this] { SetActive(!DialogManager::Instance->IsExistFullSceenDialog()); });
}

void MainDialog::Refresh() {
    // The remote configuration may arrive, and the day may change, while the village is shown.
    mLotteryButton->SetActive(NetConfigManager::Instance->mIsLotteryActiveOpen);
    RefreshAdsBox();
    RefreshDailyTask();
    mSignInRed->SetActive(!UserModel::Instance().mIsSignIn);
    mBeautyRed->SetActive(IsContestWaiting());
    mComboRed->SetActive(CanBuildMecha());
}

void MainDialog::RefreshAdsBox() {
    UserModel& user = UserModel::Instance();
    // A hidden box whose countdown has run out is renewed before anything is drawn, so the time
    // and the button below show the new state.
    if (user.mAdsBoxDownTime <= 0 && user.mAdsBoxStatus == AdsBoxStatus::Hide) user.RefreshAdsBoxStatus();
    mAdsBoxDownTime->SetText(Utils::GetTime(user.mAdsBoxDownTime));
    const bool isOffered = user.mAdsBoxStatus == AdsBoxStatus::Appear;
    mAdsButton->Parent()->SetActive(isOffered);
    // The box number wraps round the sprites: with two of them, box 4 takes sprite 0 and box 5
    // takes sprite 1. The layout must supply at least one, or the remainder would divide by zero.
    if (isOffered)
        mAdsIcon->SetSprite(mAdsIconSprites[static_cast<size_t>(user.mAdsBoxNumber) % mAdsIconSprites.size()]);
}

void MainDialog::RefreshDailyTask() {
    const bool isOpen = GameFunction::IsOpenFunction(mDailyTaskOpenLevel);
    mDailyTaskLocked->SetActive(!isOpen);
    // The reward row depends on the player's level and may be absent. Then, or while the tasks are
    // locked, the dot keeps its last state.
    const auto* reward = StaticDataInterface::DailyTaskReward.GetDailyTaskReward(UserModel::Instance().mUserLevel);
    if (isOpen && reward) mDailyTaskRed->SetActive(HasDailyChestToOpen(*reward));
}

void MainDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    // Plain buttons are looked up first, so a word in the table never reaches the cases below.
    // Those need a lock check, a request or a scene change. An unknown word only makes the click
    // sound.
    if (const auto plain = kDialogOfButton.find(button); plain != kDialogOfButton.end()) {
        Open(plain->second);
    } else if (button == "task") {
        if (ModuleLock::Admit(OpenModuleType::DailyTask)) Open(Constant::DailyTaskDialog);
    } else if (button == "comboCock") {
        if (ModuleLock::Admit(OpenModuleType::Combo)) Open(Constant::MechaWorkbenchDialog);
    } else if (button == "Eliminate") {
        // The game's dialog opens from the request's callback, not at the tap itself, and does so
        // whatever code comes back.
        if (ModuleLock::Admit(OpenModuleType::Sheep))
            ApiHelper::StartPlaySheep([](int) { Open(Constant::CockAndCockDialog); });
    } else if (button == "sample") {
        Scenes::Load(Constant::SampleScene);
    } else if (button == "GMPassLevel") {
        PassLevelForDeveloper();
    }
}

const WordActions<MainDialog>& MainDialog::GuideSteps() {
    // Built on first use and then shared, by Describe for the words and by StartGuideEvent for the
    // actions.
    static const WordActions<MainDialog> steps{
        {{"guide1902"}, [](MainDialog&) { ApiHelper::RefreshShopByGuide(); }},
    };
    return steps;
}

void MainDialog::StartGuideEvent(const std::string& step) {
    GuideSteps().Run(*this, step);
}

}  // namespace gf
