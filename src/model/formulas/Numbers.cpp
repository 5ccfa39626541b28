// How quality sprites are numbered and large numbers written.

#include <fmt/format.h>

#include "framework/Constant.h"
#include "model/formulas/Numbers.h"

namespace gf {
namespace {

constexpr int64_t kWan = 10'000;
constexpr int64_t kYi = 100'000'000;

// The cast cuts to whole tenths, so 12999 in units of 10000 becomes 12 tenths, then 1.2.
float InUnits(int64_t number, int64_t unit) {
    const auto tenths = static_cast<int64_t>(static_cast<float>(number) / static_cast<float>(unit) * 10);
    return static_cast<float>(tenths) / 10;
}

}  // namespace

// Counts downwards: Cock_Quality_Min itself gives 0, and a quality one lower gives 1.
int GameFunction::GetCockQualitySpriteIndex(int quality) {
    return Constant::Cock_Quality_Min - quality;
}

// Negative numbers fall under the first test and are written out in full.
std::string GameFunction::GetScienceNumber(int64_t number) {
    if (number < kWan) return std::to_string(number);
    return number < kYi ? fmt::format("{}万", InUnits(number, kWan)) : fmt::format("{}亿", InUnits(number, kYi));
}

}  // namespace gf
