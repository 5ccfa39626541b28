#pragma once

namespace gf {

void RegisterLotteryClasses();

}  // namespace gf
