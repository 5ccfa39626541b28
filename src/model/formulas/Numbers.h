#pragma once

#include <cstdint>
#include <string>

namespace gf {

// How quality sprites are numbered and large numbers written.
namespace GameFunction {

int GetCockQualitySpriteIndex(int quality);
// "9999", "1.2万", "3亿": one decimal, never rounded up.
std::string GetScienceNumber(int64_t number);

}  // namespace GameFunction

}  // namespace gf
