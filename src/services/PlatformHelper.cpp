/*
 * Passes small system requests on to the current platform plugin, the engine or the file helper.
 */
#include "services/PlatformHelper.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Url.h"
#include "framework/core/EngineHelper.h"
#include "framework/util/FileHelper.h"
#include "services/Services.h"

namespace gf::PlatformHelper {

void CopyText(const std::string& text) {
    Services::Current().plugin->CopyText(text);
}

void GotoOtherApp(const std::string& url) {
    Services::Current().plugin->GotoOtherApp(url);
}

void GotoAppPermissionSettings() {
    Services::Current().plugin->GotoAppPermissionSettings();
}

// The group number is ignored. With no link scheme set, it returns before the plugin is asked for
// anything.
void AddQQClub(const std::string& /*qqNum*/, const std::string& qqkey) {
    const CommunityContact& community = Services::Current().community;
    if (community.linkScheme.empty()) return;
    const std::string webAddress =
        community.webOrigin + "/cgi-bin/qm/qr?from=app&p=android&jump_from=webapi&k=" + qqkey;
    // The web address carries its own "?", "&" and "=", so it is encoded to stay a single
    // parameter of the outer link; "&" becomes "%26".
    GotoOtherApp(community.linkScheme + "://bizAgent/qm/qr?url=" + Url::Encode(webAddress));
}

bool IsNotch() {
    return EngineHelper::IsNotch();
}

void ClearAdCache() {
    for (const std::string& folder : {Platform::CacheFolder(), Platform::DataFolder()})
        FileHelper::DeleteFile(folder, ".apk");
}

}  // namespace gf::PlatformHelper
