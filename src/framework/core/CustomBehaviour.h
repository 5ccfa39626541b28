#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/core/MessageManager.h"

namespace gf {

// A component with timers of its own. They run on scaled time, stand still while the component is inactive, and end
// with it.
class CustomBehaviour : public Component {
protected:
    // Advances the timers: an override must call it.
    void Update() override;

    // `loopTimes`: negative repeats without end, 0 and 1 fire once. A timer fires at most once a frame and drops the
    // time beyond its interval. Ids are 2 or more, so -1 can stand for "none".
    int64_t StartScheduler(std::function<void()> callback, float intervalTime, int loopTimes);
    int64_t StartSchedulerOnce(std::function<void()> callback, float intervalTime);
    // A timer removed by another timer's callback still fires if it is due in that same frame.
    void RemoveScheduler(int64_t schedulerId);
    void RemoveAllScheduler();

    // Runs `callback` on a route of the message bus until this component is destroyed, also while it is inactive.
    void Subscribe(std::string_view route, std::function<void()> callback);

private:
    struct SchedulerItem {
        float mIntervalTime;
        float mTime;
        int mLoopTimes;
        std::function<void()> mAction;
    };

    static inline int64_t UniqueID = 1;

    std::map<int64_t, std::shared_ptr<SchedulerItem>> mSchedulerList;
    std::vector<std::unique_ptr<Subscription>> mSubscriptions;
};

}  // namespace gf
