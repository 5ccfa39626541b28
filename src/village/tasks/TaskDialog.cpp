/*
 * Shows the current main-quest task with one button that has two roles. While the task is open,
 * the button closes the dialog and leads to the place where the task is done; once it is complete,
 * the button claims the reward. Start draws the state once, and ClaimOrGo reads it again at the
 * click. The destination follows from the task's type, by way of a building for those tasks that
 * belong to one.
 */
#include "village/tasks/TaskDialog.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EngineHelper.h"
#include "framework/dialogs/DialogManager.h"
#include "model/ResultCode.h"
#include "model/player/UserModel.h"
#include "model/rules/TaskRules.h"
#include "services/LocalNotificationManager.h"
#include "tables/GameEnums.h"
#include "tables/tasks/StaticGuideTask.h"

namespace gf {
namespace {

void Open(const char* dialog) {
    DialogManager::Instance->CreateDialog(dialog);
}

// Three of the buildings are scenes of their own and replace the current one, while the other four
// open as dialogs over it. A building not listed here does nothing.
void GoToBuilding(BuildingType building) {
    switch (building) {
        case BuildingType::Mating: return EngineHelper::LoadSceneAsync(Constant::MatingScene);
        case BuildingType::Train: return EngineHelper::LoadSceneAsync(Constant::TrainScene);
        case BuildingType::Catch: return EngineHelper::LoadSceneAsync(Constant::CatchScene);
        case BuildingType::Auction: return Open(Constant::AuctionSelectDialog);
        case BuildingType::Shop: return Open(Constant::ShopDialog);
        case BuildingType::Dispatch: return Open(Constant::DispatchSelectDialog);
        case BuildingType::PropsHouse: return Open(Constant::PropHouseDialog);
        default: return;
    }
}

// No lock is tested: in the chain, a task comes after the win that opens its feature.
void GoToPlaceOf(const Static_GuideTask_t& task) {
    using enum TaskType;
    // Several types share a destination, and the groups below follow that. A type that is not
    // listed leads nowhere, so the click then just closes the dialog.
    switch (static_cast<TaskType>(task.Type)) {
        case ReleaseSkillOnce:
        case CritOnce:
        case GameLevelOnce:
        case GameLevelID: return Open(Constant::GameLevelGroupDialog);
        case GainCockOnce:
        case HaveCockLevelCount:
        case HaveCockGrowCount:
        case HaveCockQualityCount:
        case FeedingCookOnce:
        case SellCockOnce: return Open(Constant::MyCocksDialog);
        case ReceiveDailyTaskOnce: return Open(Constant::DailyTaskDialog);
        case MatingOnce:
        case HaveCockChildIndexCount:
        // These tasks ask for offspring or special kinds of rooster, and are sent to the mating
        // scene along with mating itself.
        case HaveCockTypeCount: return GoToBuilding(BuildingType::Mating);
        case CatchCockOnce: return GoToBuilding(BuildingType::Catch);
        case TrainCockOnce: return GoToBuilding(BuildingType::Train);
        case AuctionOnce:
        case AuctionSellOnce:
        case AuctionBuyOnce: return GoToBuilding(BuildingType::Auction);
        case ShopBuyOnce: return GoToBuilding(BuildingType::Shop);
        case DispatchOnce: return GoToBuilding(BuildingType::Dispatch);
        case MakeSlingshotOnce: return GoToBuilding(BuildingType::PropsHouse);
        // For an upgrade task, FinishCondition holds the number of the building to upgrade and not
        // a count, hence the cast.
        case UpgradeBuildOnce: return GoToBuilding(static_cast<BuildingType>(task.FinishCondition));
        default: return;
    }
}

// The reward cell holds a PropsType, by its number or by its name.
bool IsRewardIn(const Static_GuideTask_t& task, PropsType type, std::string_view name) {
    return task.RewardProps == name || Strings::ToInteger(task.RewardProps) == Code(type);
}

}  // namespace

void TaskDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, text_description, text_progress, money_taskreward, Reward, spritess, button);
    GF_HANDLER(fields, ButtonClick, "close", "click");
    GF_HANDLER(fields, OnGuideEnd);
}

void TaskDialog::Start() {
    const GuideTaskInfo& progress = *UserModel::Instance().mGuideTaskInfo;
    const Static_GuideTask_t* task = StaticDataInterface::GuideTask.GetGuideTask(progress.mGuideTaskID);
    // With no current task the dialog keeps the texts and pictures it was laid out with.
    if (!task) return;

    const bool isComplete = progress.mGuideTaskStatus == TaskStatus::Complete;
    text_description->SetText(StaticDataInterface::GuideTask.GetDiscription(task->ID));
    // A complete task shows its full count whatever the counter says: with a goal of 5 the text is
    // "5 / 5". An open one shows the counter itself.
    text_progress->SetText(
        fmt::format("{} / {}", isComplete ? task->CompleteNumber : progress.mGuideTaskTimes, task->CompleteNumber));

    // The two tests stand alone, and a reward of any other kind leaves the picture unchanged.
    if (IsRewardIn(*task, PropsType::Money, "Money")) Reward->SetSprite(spritess.at(kGoldSprite));
    if (IsRewardIn(*task, PropsType::Diamond, "Diamond")) Reward->SetSprite(spritess.at(kDiamondSprite));
    money_taskreward->SetText(task->RewardPropsCount);

    button->SetSprite(spritess.at(isComplete ? kClaimSprite : kGoSprite));
    // The size is set again after the sprite, because the claim and go pictures need not be
    // equally large.
    button->SetNativeSize();
}

void TaskDialog::ButtonClick(const std::string& parameter) {
    AudioManager::PlayDefaultClickSound();
    if (parameter == "close") Close();
    if (parameter == "click") ClaimOrGo();
}

void TaskDialog::ClaimOrGo() {
    // A copy and not a reference, unlike in Start: the task ID is still needed below after Close,
    // and must be the one the status was read with.
    const GuideTaskInfo progress = *UserModel::Instance().mGuideTaskInfo;
    if (progress.mGuideTaskStatus == TaskStatus::Complete) {
        // The dialog closes only when the claim succeeds. On any other code it stays open, and the
        // button can be pressed again.
        ApiHelper::ReceiveGuideTaskReward(progress.mGuideTaskID, [this](int code) {
            if (code != ResultCode::Done) return;
            DialogManager::AddTipDialog("领取成功");
            Close();
        });
        return;
    }
    // Closes before leading on, so this dialog does not stay open along with the next one. What
    // follows uses only the local copy and the table, and no member of the dialog.
    Close();
    if (const auto* task = StaticDataInterface::GuideTask.GetGuideTask(progress.mGuideTaskID)) GoToPlaceOf(*task);
}

void TaskDialog::OnGuideEnd() {
    LocalNotificationManager::Instance->RequestNotificationPermission();
}

}  // namespace gf
