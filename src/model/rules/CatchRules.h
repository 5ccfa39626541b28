#pragma once

// Catching's rules that the field asks before it calls the rule book: the modes, which egg a new carrier brings and
// whether a hit catches it. The operations themselves are the rule book's (ApiHelper).
namespace gf {

namespace Catching {

// A timed hunt for wild roosters, which costs energy.
inline constexpr int kWildMode = 1;
// The endless forbidden area, which can drop mecha parts.
inline constexpr int kForbiddenMode = 2;

}  // namespace Catching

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
