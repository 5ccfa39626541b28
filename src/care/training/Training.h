#pragma once

namespace gf {

// Makes the classes of the training ground known to layouts.
void RegisterTraining();

}  // namespace gf
