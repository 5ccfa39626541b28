#pragma once

namespace gf {

// Makes the classes of the expeditions known to layouts.
void RegisterExpeditions();

}  // namespace gf
