#pragma once

#include <cstdint>
#include <vector>

#include "model/ResultCode.h"

namespace gf {

// The rule book's expeditions; `id` is the realm.
namespace ApiHelper {

void StartDispatch(int id, const std::vector<int64_t>& cocks, const ResultCallback<>& callback = {});
void CancleDispatch(int id, const ResultCallback<>& callback = {});
// `rewardDouble` is 1, or 3 after an ad.
void CompleteDispatch(int id, int rewardDouble, const ResultCallback<>& callback = {});
void QuicklyCompleteDispatch(int id, const ResultCallback<>& callback = {});

}  // namespace ApiHelper

}  // namespace gf
