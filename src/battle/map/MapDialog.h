#pragma once

#include "engine/data/Fields.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"

namespace gf {

// A picture of the three lands that the campaign leads through.
class MapDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        GF_HANDLER(fields, ButtonClick);
    }

private:
    void ButtonClick() {
        AudioManager::PlayDefaultClickSound();
        Close();
    }
};

}  // namespace gf
