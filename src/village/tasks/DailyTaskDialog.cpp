/*
 * Fills the daily task page once, when the dialog starts. Each table row becomes a line in the
 * scroll list, and the points on offer are added up on the way to scale the bar. The chests are
 * filled separately, from the reward row for the player's level.
 */
#include "village/tasks/DailyTaskDialog.h"

#include <algorithm>

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/Utils.h"
#include "model/player/UserModel.h"
#include "tables/tasks/StaticDailyTask.h"
#include "tables/tasks/StaticDailyTaskReward.h"
#include "village/tasks/DailyTaskItem.h"
#include "village/tasks/DialyTaskRewardItem.h"

namespace gf {

void DailyTaskDialog::Describe(Fields& fields) {
    NoticeDialog::Describe(fields);
    GF_FIELDS(fields, mDailyTaskItem, mScrollRoot, mDailyTaskRewardItems, mMyPoint, mSlider);
}

void DailyTaskDialog::Start() {
    ShowTasks();
    ShowTiers();
}

void DailyTaskDialog::ShowTasks() {
    int total = 0;
    for (const Static_DailyTask_t& task : StaticDataInterface::DailyTask.GetAllDailyTask()) {
        Instantiate(mDailyTaskItem, mScrollRoot)->InitItem(task.ID);
        total += task.RewardPoint;
    }
    // Without points on offer there is nothing to divide by, so the text and the bar are left as
    // they are.
    if (total <= 0) return;
    const int earned = UserModel::Instance().GetDailyTaskPoints();
    mMyPoint->SetText(earned);
    // The bar is measured against the points of all tasks together: 30 earned of 120 fill 0.25 of
    // it.
    mSlider->SetFillAmount(static_cast<float>(earned) / static_cast<float>(total));
}

void DailyTaskDialog::ShowTiers() {
    const auto* reward = StaticDataInterface::DailyTaskReward.GetDailyTaskReward(UserModel::Instance().mUserLevel);
    if (!reward) return;
    // Takes the smaller count, as each chest reads its own threshold by index. With three chests
    // and two thresholds, only the first two are filled.
    const size_t tiers = std::min(mDailyTaskRewardItems.size(), Utils::ParseList<int>(reward->PointNumber).size());
    for (size_t tier = 0; tier < tiers; ++tier) mDailyTaskRewardItems[tier]->InitItem(static_cast<int>(tier));
}

}  // namespace gf
