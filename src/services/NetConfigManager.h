#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/data/JsonForm.h"
#include "engine/scene/Component.h"
#include "framework/core/MessageManager.h"
#include "framework/util/DateTime.h"

namespace gf {

// The settings that the server can change without a new build: the lottery's dates and the community group.
// Built-in values hold for whatever it does not give.
class NetConfigManager : public Component, public IMessageHandler {
public:
    static inline Ref<NetConfigManager> Instance;
    static constexpr const char* LOTTERY_START_TIME = "2022-07-29";
    static constexpr const char* LOTTERY_END_TIME = "2022-08-12";

    // Starts loading, once a launch. The trusted clock must be running.
    void Init();

    // The lottery's first and last day, for display.
    std::string GetLotteryActiveTime() const;
    std::string GetQQNum() const;
    std::string GetQQKey() const;

    void MessageCallbackHandler(std::string_view route) override;

    // Worked out by Init, after the load and when the day changes.
    bool mIsLotteryActiveOpen = false;
    DateTime mStartTime;
    DateTime mEndTime;

protected:
    void Awake() override;
    void Start() override;

private:
    Routine LoadNetConfig();
    void Apply(const Json& config);
    void UpdateLotteryActiveOpenStatus();
    std::string ValueOr(const std::string& key, const std::string& builtIn) const;

    std::map<std::string, std::string> mNetConfig;
};

}  // namespace gf
