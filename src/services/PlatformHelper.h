#pragma once

#include <string>

// Small services of the system that the game runs on.
namespace gf::PlatformHelper {

void CopyText(const std::string& text);
void GotoOtherApp(const std::string& url);

// Opens the messenger on the community group, which the key alone names. Does nothing when no messenger is set.
void AddQQClub(const std::string& qqNum, const std::string& qqkey);

// Deletes the installers that ads have left in the game's own folders.
void ClearAdCache();

// The last step of loading; no platform needs anything there.
inline void OnAfterGameInited() {}

// The rest of the designed surface, kept for completeness: nothing in the game calls these.
void GotoAppPermissionSettings();
// Whether part of the screen's height is unsafe to draw on.
bool IsNotch();

}  // namespace gf::PlatformHelper
