#pragma once

#include "playtest/Driver.h"

// A hand for the catching field. It sees what a player sees and acts by pointer alone.
namespace gf::Slingshot {

// For AimAtEgg: whichever egg hatches a rooster.
inline constexpr int kAnyOrdinaryEgg = 0;

// Waits until a shot can be made, and answers whether it came to that.
bool WaitUntilReady(Driver& driver, float seconds = 10);
// Pulls the pouch until the sight rests on that point of the world, and keeps hold of it.
void AimAt(Driver& driver, Vec2 target);
// Waits for a carrier of that egg to be in plain view and follows it with the sight; false if none comes in time.
// Among ordinary eggs it prefers the plainest, which is the likeliest to be caught.
bool AimAtEgg(Driver& driver, int eggID = kAnyOrdinaryEgg, float seconds = 20);
// AimAtEgg, and lets go. It returns with the shot in flight.
bool ShootEgg(Driver& driver, int eggID = kAnyOrdinaryEgg, float seconds = 20);
// Confirms the result of a catch, and the item that may have been found with it.
void Collect(Driver& driver);

}  // namespace gf::Slingshot
