#pragma once

#include <string>

namespace gf {

/// What the game asks of the system around it. Nothing is reported back.
class PlatformPlugin {
public:
    virtual ~PlatformPlugin() = default;

    virtual void CopyText(const std::string& text) = 0;
    /// Hands the link, as one value, to whichever app handles it.
    virtual void GotoOtherApp(const std::string& url) = 0;
    virtual void GotoAppPermissionSettings() = 0;
};

}  // namespace gf
