#pragma once

#include <string>

// Build settings. The variables depend on the deployment: the application sets them once, before the first scene.
namespace gf::Config {

// "ZH", "TW" or "EN". So far every text is in simplified Chinese.
inline std::string VERSION_LANGUARE = "ZH";

// Calendar days and opening hours are those of UTC+8, wherever the player lives.
inline constexpr int TIMEZONE_OFFSET_HOUR = 8;

// When false, the device clock is trusted at once and no time server is asked. Setting time servers turns it on.
inline bool NTP_CHECK_ENBALE = false;

// Base address of the game server, ending in "/"; empty when the game runs offline.
inline std::string HTTP_URL;

}  // namespace gf::Config

// The publisher's ad identifiers; empty unless the settings name them.
namespace gf::MarletConfig {

inline std::string ANDROID_AD_ID;
inline std::string IOS_AD_ID;

// The identifier reported to analytics.
inline const std::string& AD_ID = ANDROID_AD_ID;

}  // namespace gf::MarletConfig
