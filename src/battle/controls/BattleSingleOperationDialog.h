#pragma once

#include "engine/data/Fields.h"
#include "framework/dialogs/BaseDialog.h"

namespace gf {

// Tells the player about the one-hand layout. Either button closes it.
class BattleSingleOperationDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        GF_HANDLER(fields, ButtonClick);
        GF_HANDLER(fields, SwitchSingle);
    }

private:
    void ButtonClick() { Close(); }
    void SwitchSingle() { Close(); }
};

}  // namespace gf
