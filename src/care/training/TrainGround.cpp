/*
 * Answers from the player's current training level which table row applies, whether a rooster is
 * still below its cap, and how fast it earns.
 */
#include "care/training/TrainGround.h"

#include "model/player/UserModel.h"
#include "tables/care/StaticTrain.h"

namespace gf {

const Static_Train_t* CurrentTrainRow() {
    return StaticDataInterface::Train.GetTrain(UserModel::Instance().mTrainLevel);
}

bool CanStillLearn(int64_t cockUID) {
    const auto cock = UserModel::Instance().FindCock(cockUID);
    const Static_Train_t* ground = CurrentTrainRow();
    return cock && ground && cock->level < ground->CockMaxLevel;
}

// AddExp is per minute. It becomes a float before the division, so 90 gives 1.5 and not 1.
float TrainExpPerSecond(const Static_Train_t& ground) {
    constexpr float kSecondsPerMinute = 60;
    return static_cast<float>(ground.AddExp) / kSecondsPerMinute;
}

}  // namespace gf
