#include "app/Settings.h"

#include "framework/Config.h"
#include "model/WorldTimeManager.h"

namespace gf {

void Settings::Apply() const {
    Config::HTTP_URL = serverAddress.empty() || serverAddress.ends_with('/') ? serverAddress : serverAddress + "/";
    MarletConfig::ANDROID_AD_ID = androidAdId;
    MarletConfig::IOS_AD_ID = iosAdId;
    WorldTimeManager::SetTimeServers(timeServers);
    Services::Current().community = community;
}

}  // namespace gf
