#pragma once

#include "services/external/PlatformPlugin.h"

namespace gf {

// The desktop's clipboard and link opener.
class DesktopPlugin final : public PlatformPlugin {
public:
    void CopyText(const std::string& text) override;
    void GotoOtherApp(const std::string& url) override;
    // A desktop has no such page.
    void GotoAppPermissionSettings() override {}
    // Any connected interface counts as a local network.
    NetworkKind GetNetworkKind() override;
};

}  // namespace gf
