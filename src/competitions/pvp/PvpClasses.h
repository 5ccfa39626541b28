#pragma once

namespace gf {

void RegisterPvpClasses();

}  // namespace gf
