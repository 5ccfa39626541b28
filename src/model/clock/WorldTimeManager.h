#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/CustomBehaviour.h"

namespace gf {

// The clock of the game's rules: the device's, corrected by time servers so that setting it gains nothing.
// With no servers set, the device clock is trusted and the time is always valid.
class WorldTimeManager : public CustomBehaviour {
public:
    static inline Ref<WorldTimeManager> Instance;

    WorldTimeManager();

    // Each is "host", "host:port" or "[v6 address]:port". Turns Config::NTP_CHECK_ENBALE on exactly when there are
    // any.
    static void SetTimeServers(std::vector<std::string> servers);

    // Milliseconds since 1970 UTC. While the clock is not valid this still includes the last known correction.
    int64_t TimestampNow() const;
    // False until a server has answered, and again from each gain of focus until the next answer.
    bool IsWorldTimeSafe() const;

    // From now on, queries the servers whenever the clock is not valid.
    void Init();
    // Ends once the clock is valid, asking the player to retry after each failed query.
    Routine UpdateWorldTime();
    // Asks the servers, a few at a time; the first answer that another agrees with wins, or else a lone one near the
    // device clock. `callback` gets the time, or 0 on failure, and is not called when a query is already running.
    Routine GetWorldTime(std::function<void(int64_t)> callback = {});

protected:
    void Awake() override;
    void Start() override;

private:
    struct Shared;

    // Starts a detached thread that runs GetRemoteTime.
    void GetNetworkTime(const std::string& server, int query);
    static void GetRemoteTime(const std::shared_ptr<Shared>& shared, const std::string& server, int query,
                              int64_t deviceTime);
    void ThreadTimeout();
    bool IsQuerying() const;

    static inline std::vector<std::string> NTP_SERVER_URL_LIST;

    // Shared with the query threads, which may outlive this component.
    std::shared_ptr<Shared> mShared;
    int64_t mTimeoutAction = -1;
};

}  // namespace gf
