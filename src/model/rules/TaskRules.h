#pragma once

#include "model/ResultCode.h"

namespace gf {

// The rule book's sign-in, tasks and the tutorial's records.
namespace ApiHelper {

void SignIn(const ResultCallback<>& callback = {});
// `rewardIndex` 0 is gold, 1 diamonds, 2 items.
void ReceiveDialyTaskReward(int rewardIndex, const ResultCallback<>& callback = {});
void ReceiveGuideTaskReward(int taskID, const ResultCallback<>& callback = {});
void RefreshGuide(int groupID, int guideIndx, const ResultCallback<>& callback = {});
void AddFinishedGuideGroupID(int groupId, const ResultCallback<>& callback = {});

}  // namespace ApiHelper

}  // namespace gf
