#pragma once

// The engine loop's side of Scenes.
namespace gf::SceneChange {

// Carries out a load that is due, and answers whether there was one.
bool RunIfDue();
// Destroys every node and forgets a pending load.
void Reset();

}  // namespace gf::SceneChange
