#pragma once

#include <string>
#include <vector>

// Wrong data fails silently in the game, so these look for it. Both expect the tables to be loaded, and answer one line
// for each problem, such as "Cock.csv, row 1501: Skill names no skill: Peck".
namespace gf {

// The tables against each other, and against the rules whose breach would crash, hang or block the game.
std::vector<std::string> CheckContent();

// The models, pictures and combat records that the tables name.
std::vector<std::string> CheckContentAssets();

}  // namespace gf
