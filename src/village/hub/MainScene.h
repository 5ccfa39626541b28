#pragma once

#include "framework/dialogs/BaseDialog.h"

namespace gf {

// Uncovers the village, and opens the dialog that another scene has asked for in RunningManager::OpenDialog.
class MainScene : public BaseDialog {
protected:
    void Start() override;

private:
    static Routine OpenRequestedDialog();
};

}  // namespace gf
