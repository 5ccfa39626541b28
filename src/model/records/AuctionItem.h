#pragma once

#include <cstdint>
#include <memory>

#include "model/records/CockInfo.h"

namespace gf {

// One lot of an auction. Never saved.
struct AuctionItem {
    int64_t id = 0;  // The UID of the player's own rooster; otherwise a species id.
    AuctionType type = AuctionType::None;
    int count = 0;
    int price = 0;
    bool isSelf = false;                 // Consigned by the player.
    std::shared_ptr<CockInfo> cockInfo;  // Of a rooster lot; stays readable after the rooster is sold.
};

}  // namespace gf
