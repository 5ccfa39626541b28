#pragma once

// Which egg a new carrier brings, and how likely a hit is to catch it. An ordinary egg's id is also a quality number,
// so the smaller the better. A draw answers 0 when it has nothing to pick from.
namespace gf::EggOdds {

// By the weights of the mode, among the eggs that the catch level has unlocked.
int DrawOrdinary(int catchLevel, int modle);
// The best unlocked kind or, one time in four, the next better one.
int DrawAdsTime(int catchLevel);
// Gold, diamonds, egg smashing or rock-paper-scissors.
int DrawEvent();

// Halves with each step by which the egg outclasses the slingshot; 1 or more is a sure catch.
float CatchChance(int eggID, int slingQuality);

}  // namespace gf::EggOdds
