#pragma once

#include <string>

#include "art/RoosterSkeleton.h"

// Writes the SVG pictures of a species.
namespace gf::RoosterPainter {

// The genuine statue and the fakes.
inline constexpr int kStatueVariants = 4;

// One layer of the rig, with its pivot at the centre of the picture.
std::string Layer(const RoosterLook& look, const RoosterLayer& layer);
// The whole bird, standing.
std::string Portrait(const RoosterLook& look);
// The bird cast in bronze. Variant 0 is true to life; each of the others gets a detail wrong.
std::string Statue(const RoosterLook& look, int variant);
// One loose feather.
std::string Feather(const RoosterLook& look);

}  // namespace gf::RoosterPainter
