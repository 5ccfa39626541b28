#pragma once

#include <string>

// What the player reads for the numbers in a task's condition. An unknown number gives the empty text.
namespace gf::DisplayNames {

std::string ByIdGetQuality(int id);
// A stage key as "chapter-level".
std::string ByIdGetLevel(int id);
std::string ByIdGetSlingShot(int id);
std::string ByIdBuilding(int id);

}  // namespace gf::DisplayNames
