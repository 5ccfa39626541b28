#pragma once

#include <string>

namespace gf {

enum class NetworkKind { None, Mobile, Local };

// What the game asks of the system around it.
class PlatformPlugin {
public:
    virtual ~PlatformPlugin() = default;

    virtual void CopyText(const std::string& text) = 0;
    // Hands the link, as one value, to whichever app handles it.
    virtual void GotoOtherApp(const std::string& url) = 0;
    virtual void GotoAppPermissionSettings() = 0;
    virtual NetworkKind GetNetworkKind() = 0;
};

}  // namespace gf
