#pragma once

#include "framework/core/CustomBehaviour.h"

namespace gf {

// Saves every minute, on losing the focus and on quitting. These come between player actions, so a save never holds
// half of one.
class SaveDataComponent : public CustomBehaviour {
public:
    static void SaveGameData();

protected:
    void Start() override;
};

}  // namespace gf
