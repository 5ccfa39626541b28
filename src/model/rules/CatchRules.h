#pragma once

#include <cstdint>

#include "model/ResultCode.h"

// Catching's rules: the rule book's operations, the modes, which egg a new carrier brings and whether a hit catches it.
namespace gf {

namespace Catching {

// A timed hunt for wild roosters, which costs energy.
inline constexpr int kWildMode = 1;
// The endless forbidden area, which can drop mecha parts.
inline constexpr int kForbiddenMode = 2;

}  // namespace Catching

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
// A hit gold egg pays the event's multiple of the chapter's gold unit; a diamond egg the event's diamonds. Each answers
// what it paid.
int PayGoldEgg();
int PayDiamondEgg();
// An egg that was hit and not caught costs the slingshot all the same, without the checks of a spend.
void MissEgg(int slingID);

}  // namespace ApiHelper

// An ordinary egg's id is also a quality number, so the smaller the better. A draw answers 0 when it has nothing to
// pick from.
namespace EggOdds {

// By the weights of the mode, among the eggs that the catch level has unlocked.
int DrawOrdinary(int catchLevel, int modle);
// The best unlocked kind or, one time in four, the next better one.
int DrawAdsTime(int catchLevel);
// Gold, diamonds, egg smashing or rock-paper-scissors.
int DrawEvent();

// Halves with each step by which the egg outclasses the slingshot; 1 or more is a sure catch.
float CatchChance(int eggID, int slingQuality);
// One roll of that chance, with the slingshot's quality from its item row (0 without one).
bool RollCatch(int eggID, int slingID);

}  // namespace EggOdds

}  // namespace gf
