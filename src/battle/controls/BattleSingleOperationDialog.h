#pragma once

#include "engine/data/Fields.h"
#include "framework/dialogs/NoticeDialog.h"

namespace gf {

// Tells the player about the one-hand layout. Either button closes it.
class BattleSingleOperationDialog : public NoticeDialog {
public:
    void Describe(Fields& fields) override {
        NoticeDialog::Describe(fields);
        GF_HANDLER(fields, SwitchSingle);
    }

private:
    void SwitchSingle() { ButtonClick(); }
};

}  // namespace gf
