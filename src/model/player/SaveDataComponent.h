#pragma once

#include "framework/core/CustomBehaviour.h"

namespace gf {

// Saves every minute, on losing the focus and on quitting. These come between player actions, so a save never holds
// half of one.
class SaveDataComponent : public CustomBehaviour {
public:
    static void SaveGameData();
    // Tells the player once when saves begin to fail, and again when the reason changes; takes the notice back when
    // one succeeds.
    static void ReportOutcome();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
};

}  // namespace gf
