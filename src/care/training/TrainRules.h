#pragma once

#include <cstdint>

namespace gf {

struct Static_Train_t;

// The table row of the training ground at the player's level; null when there is none.
const Static_Train_t* CurrentTrainRow();
// Whether the rooster is owned and below the ground's level cap.
bool CanStillLearn(int64_t cockUID);
float TrainExpPerSecond(const Static_Train_t& ground);

}  // namespace gf
