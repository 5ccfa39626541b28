#pragma once

#include <string>

#include "tables/GameEnums.h"

// What the village says about a feature that the campaign has not opened yet.
namespace gf::ModuleLock {

// "需通过1-5关"
std::string Describe(OpenModuleType module);
// Whether the feature is open. When it is not, a tip says what opens it.
bool Admit(OpenModuleType module);

}  // namespace gf::ModuleLock
