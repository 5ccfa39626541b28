#pragma once

#include <string>

#include "services/AdTypes.h"

namespace gf {

enum class DataGameInitSetp { Open = 1, InitTime, LoadData, LoadRes, LoadSaveData, EnterMain };

// One operation for each analytics event; each goes to the publisher's SDK at once.
// Labels of ad placements, buildings and seats are those of DataConstant.
class DataAnalyticsManager {
public:
    static DataAnalyticsManager& Instance();

    // The publisher's funnel.

    void OnGameInit(DataGameInitSetp setp);
    void OnGuideEvent(int groupId, int index, const std::string& desc);
    void OnRewardVideoRequest();
    void OnRewardVideoSend(const std::string& errCode, bool isSuccess);
    void OnRewardVideoButtonShow(const std::string& adPosition);
    void OnRewardVideoButtonClick(const std::string& adPosition);
    void OnRewardVideoShow(const std::string& adPosition);
    void OnRewardVideoShowEnd(const std::string& adPosition, AdCloseType closeType);
    // `unlockId` is the stage key that the player has reached.
    void UnlockLevel(int unlockId);

    // The game's own events.

    void UpgradeBuild(const std::string& buildType, int level);
    // `setp`: 0 entered, 1 shot, 2 caught, 3 missed, 4 left.
    void CatchData(int setp);
    // `levelId` is a stage key. `setp`: 0 entered, 1 won, 2 lost.
    void Level(int levelId, int setp);
    // `number` is the chick's generation; `isSample` whether its parents are of one species.
    void Mating(int number, bool isSample);

    void Dispatch(int index);
    void UnlockSeat(const std::string& type);
    void BuyPropId(int propId);
    void FightCockType(int cockId, const std::string& cockName);
    void FightPVPResult(int pvpLevel, bool isWin);
    void GetPVPReward(int pvpLevel);
    void SheepGameResult(bool isWin);

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void Task(const std::string& taskId, const std::string& taskName);
    void ButtonClick(const std::string& buttonName);
};

}  // namespace gf
