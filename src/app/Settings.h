#pragma once

#include <set>
#include <string>
#include <vector>

#include "services/Services.h"

namespace gf {

// What depends on the deployment. With none of it the game is complete offline.
struct Settings {
    std::string serverAddress;
    std::vector<std::string> timeServers;
    std::string androidAdId, iosAdId;
    CommunityContact community;

    // Calls `visit(key, field, help)` for every setting, by its key in the settings file.
    template <typename Visit>
    void ForEachKey(Visit&& visit) {
        visit("server", serverAddress, "Base address of a game server");
        visit("time-server", timeServers,
              "SNTP servers, as host or host:port; without any the device clock is trusted");
        visit("android-ad-id", androidAdId, "The publisher's ad identifier for Android");
        visit("ios-ad-id", iosAdId, "The publisher's ad identifier for iOS");
        visit("community-number", community.groupNumber, "Number of the players' chat group");
        visit("community-key", community.groupKey, "Join key of that group");
        visit("community-scheme", community.linkScheme, "Scheme of the messenger's links");
        visit("community-origin", community.webOrigin, "Origin of the messenger's web service");
    }

    // Why `value` cannot be the setting `key`; empty when it can.
    static std::string Refusal(std::string_view key, std::string_view value);

    // Reads the TOML file at `path`: `name = "value"` and `name = ["value", ...]`, except for the keys in `given`.
    // A missing file holds no settings. A bad value, text that is no TOML, or a file that is no regular file, cannot
    // be read or is too big throws std::runtime_error naming the file and, where there is one, the line and the key.
    // Unknown keys, and keys under a table, are answered as warnings of the same form.
    std::vector<std::string> Read(const std::string& path, const std::set<std::string>& given);

    // Hands each setting to the folder that uses it. Before the first scene.
    void Apply() const;
};

}  // namespace gf
