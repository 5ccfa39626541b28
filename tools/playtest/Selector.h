#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace gf {

// The active nodes that a selector (see docs/playtest.md) picks, in drawing order.
std::vector<Ref<Node>> Select(std::string_view selector);

// All that a node and its active children cover on the screen; a text of no size covers its letters.
Rect DrawnRect(const Node& node);

// The active nodes from `root` down, one a line, with what a selector could pick them by.
std::string DescribeTree(const Node& root, int depth = 0);

}  // namespace gf
