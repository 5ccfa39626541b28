#pragma once

#include <string>

#include "engine/core/Math.h"

namespace gf {

class Image;
class Node;
class Text;

// How qualities and roosters are painted on a card or a badge.
namespace GameFunction {

// The names of qualities, levels and buildings are in tables/DisplayNames.h.

Color GetColorByQuality(int quality);
void SetCockQuality(int quality, Image* image);
// Fills whichever parts of a rooster card are given.
void SetCockInfo(int cockID, Image* frame, Image* icon, Text* name = nullptr, Image* quality = nullptr,
                 Node* variantMark = nullptr, Node* mythMark = nullptr);
// The sprite path of the grade that a growth value earns.
std::string GetCockPropertyQuality(float growth);

}  // namespace GameFunction

}  // namespace gf
