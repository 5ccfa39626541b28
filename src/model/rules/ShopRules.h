#pragma once

#include "model/ResultCode.h"

namespace gf {

// The rule book's shop and slingshot workshop.
namespace ApiHelper {

void BuyProps(int shopID, int groupCount, const ResultCallback<>& callback = {});
void RefreshShop(const ResultCallback<>& callback = {});
void RefreshShopByGuide();
void StartMakeSlingShot(int slingShotID, const ResultCallback<>& callback = {});
void ReceiveMakeSlingShot(int slingShotID, const ResultCallback<>& callback = {});
void QuicklyCompleteSling(const ResultCallback<>& callback = {});

// The rest of the designed surface, kept for completeness: nothing in the game calls these.
void CancleMakeSlingShot(int slingShotID, const ResultCallback<>& callback = {});

}  // namespace ApiHelper

}  // namespace gf
