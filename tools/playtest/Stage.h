#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace gf {

// Shows a layout or picture just as it is written, without the game's classes. The caller destroys the node.
Ref<Node> StageLayout(const std::string& path);

}  // namespace gf
