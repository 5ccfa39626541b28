#pragma once

namespace gf {

class Driver;

// Plays the fight on the screen by joystick and buttons: walks into reach, attacks and casts whenever it can.
namespace FightHand {

// Whether a fight or round is under way.
bool IsFighting();
// One move, which takes a few frames. It does nothing but let time pass while the controls are covered or idle.
void Act(Driver& driver);
// How many skills the hand has cast, in every fight so far.
int SkillsCast();
// Until the fight or round is over or a dialog has opened, following any lesson that breaks in. Throws when neither
// happens.
void Fight(Driver& driver);

}  // namespace FightHand
}  // namespace gf
