#pragma once

#include <functional>
#include <string>

#include "engine/data/JsonForm.h"
#include "engine/scene/Routine.h"

namespace gf {

// The game's side of the publisher's SDK, for everything but ads.
class MarletHelper {
public:
    // Ends once the SDK is up. It tries every second, for as long as that takes.
    static Routine Init();

    // The SDK's id for this device or, until it has given one, a random id kept in the preference store.
    static std::string GetDeviceId();

    static void ReportEvent(const std::string& eventName, const Json& data);

    // `cb` learns whether the text may be used. A check that cannot be made refuses it.
    static void VerifySensitiveWords(const std::string& words, std::function<void(bool passed)> cb);

    static void OpenPersonalPrivacySettingWindow();
    static void OpenUserProtocol();
    // May be empty.
    static std::string FetchAgeLimitTips();
    static void InAppRating();

    static inline std::string DeviceId;
    static inline bool mIsInited = false;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    static void CheckDeviceRealName(std::function<void(bool verified)> cb);

private:
    static Routine InitSDK();
    static void AntiAddiction();
};

}  // namespace gf
