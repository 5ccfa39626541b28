/*
 * Resets the reminders when the game regains a focus it had lost; clearing them only logs, and a
 * permission request starts a routine.
 */
#include "services/LocalNotificationManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace gf {

void LocalNotificationManager::Awake() {
    Instance = this;
    GetNode().KeepAcrossScenes();
}

void LocalNotificationManager::OnFocus(bool focused) {
    // The focus that a new window receives is no return.
    if (focused && mIsInBackground) ResetNotification();
    // Updated after the test above, which needs the state from before this change of focus.
    mIsInBackground = !focused;
}

void LocalNotificationManager::ResetNotification() {
    Guarded("ResetNotification: ", [this] {
        ClearAllNotification();
        ScheduleDefaultNotification();
    });
}

void LocalNotificationManager::ClearAllNotification() {
    Log::Debug("清理全部通知");
}

void LocalNotificationManager::RequestNotificationPermission() {
    Log::Debug("请求权限");
    StartRoutine(_RequestNotificationPermission());
}

Routine LocalNotificationManager::_RequestNotificationPermission() {
    // IsRequestedPermission() is always true, so the routine ends without waiting a frame.
    if (!IsRequestedPermission()) co_await NextFrame{};
}

}  // namespace gf
