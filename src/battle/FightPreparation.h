#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace gf {

// As a fight begins: makes ready to draw what it will show, so that the first cast of a skill, the first heavy hit,
// the first damage number and the knock-out banner take a frame no longer than the later ones do.
namespace FightPreparation {

// On the owner's routines, a little each frame: the fight's own sounds, the arena with its fighters and damage numbers,
// what their attacks, skills and talents make there, and the screens of the interface that the fight shows. Without a
// window it does nothing.
void Start(Component& owner, const Ref<Node>& arena, const std::vector<Ref<Node>>& screens);

}  // namespace FightPreparation
}  // namespace gf
