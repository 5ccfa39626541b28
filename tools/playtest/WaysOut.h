#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace gf {

// What a player taps to leave the screen in front, the likeliest first: the kit's close or back button, then the
// buttons that the screen handles itself (a result's, a question's answers), the last of them first, then the mask
// beside a dialog, and last whatever else it holds, such as the cards of a choice. In front is the question, else the
// top dialog, else the scene.
std::vector<Ref<Node>> WaysOut();

}  // namespace gf
