/*
 * Gives components timers and message subscriptions that belong to them. StartScheduler files a
 * timer under a new id, Update advances and fires it, and RemoveScheduler or its last run takes it
 * out.
 */
#include "framework/core/CustomBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace gf {

void CustomBehaviour::Update() {
    if (mSchedulerList.empty()) return;
    // Callbacks may add or remove timers, so the loop walks a copy; the shared pointers keep
    // removed items alive. A timer added by a callback first counts in the next Update.
    const auto snapshot = mSchedulerList;
    for (const auto& [id, timer] : snapshot) {
        timer->mTime += Time::Delta();
        if (timer->mTime < timer->mIntervalTime) continue;

        // Settled before the call, so that the callback finds its own id spent and a failure changes nothing.
        timer->mTime = 0;
        // With 3, the count goes 3, 2, 1 and the third firing erases the timer. A negative count
        // meets neither branch and stays.
        if (timer->mLoopTimes > 1) {
            --timer->mLoopTimes;
        } else if (timer->mLoopTimes >= 0) {
            mSchedulerList.erase(id);
        }
        if (timer->mAction) Guarded("Update:", timer->mAction);
    }
}

int64_t CustomBehaviour::StartScheduler(std::function<void()> callback, float intervalTime, int loopTimes) {
    // The counter is shared by all components, so an id is never used twice, even across objects.
    mSchedulerList[++UniqueID] =
        std::make_shared<SchedulerItem>(SchedulerItem{intervalTime, 0, loopTimes, std::move(callback)});
    return UniqueID;
}

int64_t CustomBehaviour::StartSchedulerOnce(std::function<void()> callback, float intervalTime) {
    return StartScheduler(std::move(callback), intervalTime, 0);
}

void CustomBehaviour::RemoveScheduler(int64_t schedulerId) {
    mSchedulerList.erase(schedulerId);
}

void CustomBehaviour::RemoveAllScheduler() {
    mSchedulerList.clear();
}

void CustomBehaviour::Subscribe(std::string_view route, std::function<void()> callback) {
    mSubscriptions.push_back(std::make_unique<Subscription>(route, std::move(callback)));
}

}  // namespace gf
