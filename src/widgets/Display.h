#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"

namespace gf {

class Component;
class Image;
class Text;
struct Static_Cock_t;
struct Static_Props_t;

// The small steps that every screen about a rooster or an item shares.
namespace Display {

// "Res/" + `resPath`, at its native size.
void ShowPicture(std::string_view resPath, Image* image);
// Shows or hides the parent of a label, which also holds its icon and plate.
void ShowGroupOf(const Component& label, bool isShow);

// Leaves the image alone when the species' skill is unknown.
void ShowSkillIcon(const Static_Cock_t& species, Image& image);
// `sprites` are those of the attack kinds from 1; another kind leaves the image alone.
void ShowAttackIcon(int attackKind, const std::vector<Sprite>& sprites, Image& image);
// A growth value as a whole number, and the grade that it earns.
void ShowGrowth(float growth, Text& value, Image& grade);

void OpenSkillTip(const Static_Cock_t& species);
void OpenAttackTip(int attackKind);

// How much the player has of an item, gold and diamonds included.
int64_t HeldAmount(int propsID);
// The item's description with its strength filled in.
std::string DescribeProps(const Static_Props_t& props);

}  // namespace Display
}  // namespace gf
