#pragma once

#include <string_view>

namespace gf {

class Node;
struct NodeRecipe;

// Whether the attribute belongs to the node itself, rather than to one of its components.
bool IsNodeAttribute(std::string_view name);

// Sets the node's name, transform and rectangle. Its components must be filled in already: an image gives the size.
void ApplyNodeAttributes(const NodeRecipe& recipe, Node& node);

}  // namespace gf
