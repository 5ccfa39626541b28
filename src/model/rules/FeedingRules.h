#pragma once

#include <cstdint>

#include "model/ResultCode.h"

namespace gf {

// The rule book's feeding.
namespace ApiHelper {

// Feeds one item. One that would do nothing, as a slingshot would, is refused and kept.
void FeedingCock(int64_t cockUID, int propsID, const ResultCallback<>& callback = {});
// Feeds as many experience items as the next level takes, or the whole stock when that is less.
void FeedOnceUpLevel(int64_t cockUID, int propsID, const ResultCallback<>& callback = {});

}  // namespace ApiHelper

}  // namespace gf
