#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "services/external/InProcessServer.h"
#include "services/external/PlatformPlugin.h"
#include "services/external/PublisherSdk.h"

namespace gf {

// Where the players meet. All of it depends on the deployment and is empty unless the settings name it.
struct CommunityContact {
    // In force until the server names another group.
    std::string groupNumber;
    std::string groupKey;
    // The scheme of the messenger's links, and the origin of its web service ("https://host").
    std::string linkScheme;
    std::string webOrigin;
};

// Everything outside this folder that the services talk to. It begins as the offline stand-ins of local/, and the
// application or a test replaces what it has something better for.
struct Services {
    static Services& Current();
    static Services Offline();

    std::unique_ptr<PublisherSdk> sdk;
    std::unique_ptr<PlatformPlugin> plugin;
    std::unique_ptr<InProcessServer> offlineServer;
    // Milliseconds since 1970 UTC.
    std::function<std::int64_t()> trustedClock;
    CommunityContact community;
};

}  // namespace gf
