#pragma once

#include "engine/data/Fields.h"
#include "framework/dialogs/BaseDialog.h"

namespace gf {

// A page about the arena that is all layout.
class PvpNotice : public BaseDialog {
public:
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        GF_HANDLER(fields, ButtonClick);
    }

    void ButtonClick() { Close(); }
};

// The arena's rules. Constant::CockIllustrateDialog.
class CockIllustrateDialog : public PvpNotice {};

// The poster that announces the arena. Constant::PvpPropagandaDialog.
class PvpPropagandaDialog : public PvpNotice {};

}  // namespace gf
