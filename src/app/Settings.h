#pragma once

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

    // Hands each setting to the folder that uses it. Before the first scene.
    void Apply() const;
};

}  // namespace gf
