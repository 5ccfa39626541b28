/*
 * Draws the card of the current main-quest task: its text, its count and its bar. Everything is
 * read afresh from the player's data at the start and again whenever the refresh message arrives.
 */
#include "village/tasks/MainQuests.h"

#include <fmt/format.h>

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "model/player/UserModel.h"
#include "tables/tasks/StaticGuideTask.h"

namespace gf {

void MainQuests::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    GF_FIELDS(fields, mGuideDes, mGuideCount, Progressbar, ToBeContinued, Continued);
}

void MainQuests::Start() {
    Subscribe(Constant::MSG_NOTIFY_REFRESH_GUIDE_TASK, [this] { Refresh(); });
    Refresh();
}

void MainQuests::Refresh() {
    const GuideTaskInfo& progress = *UserModel::Instance().mGuideTaskInfo;
    const Static_GuideTask_t* task = StaticDataInterface::GuideTask.GetGuideTask(progress.mGuideTaskID);
    // The missing row is what hides the card, and a later refresh that finds a task shows it
    // again.
    SetActive(task != nullptr);
    if (!task) return;

    mGuideDes->SetText(StaticDataInterface::GuideTask.GetDiscription(task->ID));
    mGuideCount->SetText(fmt::format("{}/{}", progress.mGuideTaskTimes, task->CompleteNumber));
    // CompleteNumber is the divisor, so the table must give one above zero.
    Progressbar->SetFillAmount(static_cast<float>(progress.mGuideTaskTimes) / static_cast<float>(task->CompleteNumber));
    // A count past the goal is full too: with a goal of 5, both 5 and 6 show Continued.
    const bool isFull = progress.mGuideTaskTimes >= task->CompleteNumber;
    Continued->SetActive(isFull);
    ToBeContinued->SetActive(!isFull);
}

}  // namespace gf
