#pragma once

#include <cstdint>

#include "model/ResultCode.h"

namespace gf {

// The rule book's catching operations.
namespace ApiHelper {

bool CatchEnergyIsEnoug(int number);
void UpdateCatchEnergy(int costEnergy, const ResultCallback<>& callback = {});
// Whether the roster has room for `count` more roosters.
bool CockSlotIsEnough(int count);
void EntryCatch(int catchModel, const ResultCallback<>& callback = {});
// Hatches an egg that was hit. Answers the rooster's UID, then a dropped mecha part and its count, or 0 and 0.
void CatchEgg(int eggID, int slingID, bool isAdsTime, int modle,
              const ResultCallback<int64_t, int, int>& callback = {});

}  // namespace ApiHelper

}  // namespace gf
