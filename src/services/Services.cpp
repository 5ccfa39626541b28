#include "services/Services.h"

#include "engine/core/Time.h"
#include "services/local/DesktopPlugin.h"
#include "services/local/LocalPublisherSdk.h"
#include "services/local/LocalServer.h"

namespace gf {

// Returns a reference to the same object on each call, so a replaced member is what later callers
// get.
Services& Services::Current() {
    static Services current = Offline();
    return current;
}

Services Services::Offline() {
    return {.sdk = std::make_unique<LocalPublisherSdk>(),
            .plugin = std::make_unique<DesktopPlugin>(),
            .offlineServer = std::make_unique<LocalServer>(),
            .trustedClock = Time::WallClockMs};
}

}  // namespace gf
