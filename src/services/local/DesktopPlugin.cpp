/*
 * Forwards clipboard and link requests to the desktop platform and detects a network by walking
 * the system's interface list.
 */
#include "services/local/DesktopPlugin.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

#include "engine/platform/Platform.h"

namespace gf {

void DesktopPlugin::CopyText(const std::string& text) {
    Platform::SetClipboardText(text);
}

void DesktopPlugin::GotoOtherApp(const std::string& url) {
    Platform::OpenUrl(url);
}

NetworkKind DesktopPlugin::GetNetworkKind() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return NetworkKind::None;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // Loopback is left out because it runs even on a machine with no network. The owner above
        // frees the list on this early return too.
        if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return NetworkKind::Local;
    }
    return NetworkKind::None;
}

}  // namespace gf
