#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace gf {

// The place for reminders that call the player back. No notification service is connected, so nothing is ever
// scheduled: the operations keep their places in the game's life and log what they would do.
class LocalNotificationManager : public Component {
public:
    static inline Ref<LocalNotificationManager> Instance;
    static constexpr std::int64_t NotificationId = 1;
    static constexpr std::array Texts = {
        "你的斗鸡好像又变强了，快去看看吧", "蛋诞山有很多稀有蛋在出没，快去捕捉吧",
        "今天拍卖场会有神种斗鸡吗？",       "繁育屋有没有培育出新品种",
        "你的斗鸡都能想念你，快去看看吧",   "你是要成为斗鸡王的人，要继续努力哟",
    };

    // Runs at the end of start-up and whenever the game returns to the foreground.
    void ResetNotification();
    void ClearAllNotification();
    void ScheduleDefaultNotification() {}

    void RequestNotificationPermission();
    bool IsRequestedPermission() const { return true; }

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void ScheduleDailyNotification(const std::string& /*title*/, const std::string& /*des*/, int /*hour*/,
                                   int /*minute*/) {}
    bool IsHasPermission() const { return false; }
    bool IsHasScheduled() const { return false; }

protected:
    void Awake() override;
    void OnFocus(bool focused) override;

private:
    Routine _RequestNotificationPermission();

    bool mIsInBackground = false;
};

}  // namespace gf
