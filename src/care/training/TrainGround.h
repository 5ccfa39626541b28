#pragma once

#include <cstdint>

// The training ground as the player has built it: its row, its level cap and its pace.
namespace gf {

struct Static_Train_t;

// The table row of the training ground at the player's level; null when there is none.
const Static_Train_t* CurrentTrainRow();
// Whether the rooster is owned and below the ground's level cap.
bool CanStillLearn(int64_t cockUID);
float TrainExpPerSecond(const Static_Train_t& ground);

}  // namespace gf
