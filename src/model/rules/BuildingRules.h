#pragma once

#include "model/ResultCode.h"

namespace gf {

// The rule book's upgrades of the village's buildings.
namespace ApiHelper {

void UnlcokCockSlot(const ResultCallback<>& callback = {});
void UpgradeLevelCatch(bool isHasGuide, const ResultCallback<>& callback = {});
void UnlockMatingSlot(const ResultCallback<>& callback = {});
void UpgradeMating(const ResultCallback<>& callback = {});
void UnlockTarinSlot(const ResultCallback<>& callback = {});
void UpgradeLevelTrain(const ResultCallback<>& callback = {});
void UpgradeLevelSling(const ResultCallback<>& callback = {});

}  // namespace ApiHelper

// The checks behind the buildings' upgrade marks.
namespace GameFunction {

// Whether a next level exists and its materials are at hand. Gold is not tested.
bool BuildingTrainIsCanUpLevel();
bool BuildingMatingIsCanUpLevel();
bool BuildingCatchIsCanUpLevel();
bool BuildingPropsHouseIsCanUpLevel();

}  // namespace GameFunction

}  // namespace gf
