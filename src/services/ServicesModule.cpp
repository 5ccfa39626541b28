/*
 * Registers the service components and the two local screens with the engine's registry, so it
 * must run before anything relies on their registration.
 */
#include "services/ServicesModule.h"

#include "engine/scene/Registry.h"
#include "services/AdManager.h"
#include "services/LocalNotificationManager.h"
#include "services/NetConfigManager.h"
#include "services/NetManager.h"
#include "services/local/PolicyDialog.h"
#include "services/local/VideoScreen.h"

namespace gf {

void RegisterServicesModule() {
    Register<AdManager>();
    Register<LocalNotificationManager>();
    Register<NetConfigManager>();
    Register<NetManager>();

    Register<PolicyDialog>();
    Register<VideoScreen>();
}

}  // namespace gf
