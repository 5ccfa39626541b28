#pragma once

#include <cstdint>

#include "model/ResultCode.h"

namespace gf {

// The rule book's training operations.
namespace ApiHelper {

// Answers the UID of the rooster that left the slot, or 0.
void PutOnTrainCock(int index, int64_t cockUID, const ResultCallback<int64_t>& callback = {});
void PutOffTrainCock(int index, const ResultCallback<int64_t>& callback = {});
// Answers the experience paid.
void ReceiveTrainCockExp(int64_t cockUID, const ResultCallback<float>& callback = {});
void TrainSpeedUp(const ResultCallback<>& callback = {});

}  // namespace ApiHelper

}  // namespace gf
