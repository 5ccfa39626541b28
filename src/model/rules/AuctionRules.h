#pragma once

#include <cstdint>
#include <optional>

#include "model/ResultCode.h"
#include "model/records/AuctionItem.h"

namespace gf {

// The rule book's auction house and beauty contest.
namespace ApiHelper {

// `auctionItemInfo` is the player's consignment, which stays theirs until it is sold.
void StartAuction(int auctionID, const std::optional<AuctionItem>& auctionItemInfo, bool isHasGuide,
                  const ResultCallback<>& callback = {});
void SetAuctionCoolTime(int auctionID);
void AuctionBuyOnce(const AuctionItem& auctionItem, int dealPrice);
// Pays only for a rooster still owned or a statue held at least twice.
void AuctionSellCock(const AuctionItem& auctionItem, int dealPrice);
void RefreshAuctionCoolTime(int auctionID, const ResultCallback<>& callback = {});
void ReceiveCockStatue(int64_t statueID, int count);
void CheckBeautyInfo(const ResultCallback<>& callback = {});
void EndBeauty(int64_t gold, const ResultCallback<>& callback = {});

}  // namespace ApiHelper

}  // namespace gf
