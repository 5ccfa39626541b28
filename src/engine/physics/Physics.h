#pragma once

// A side-on world of upright boxes: no gravity, turning, friction or bounce. Bodies block each other along x only.
//
// A box's layer is that of its node, or else of the nearest ancestor that has one. Two boxes touch unless they share
// a named layer or belong to the same RigidBody.
namespace gf::Physics {

// Moves the bodies, then reports the triggers that have begun to overlap.
void Step(float seconds);
// Frees the simulation; it is rebuilt from whatever components still run.
void Reset();

}  // namespace gf::Physics
