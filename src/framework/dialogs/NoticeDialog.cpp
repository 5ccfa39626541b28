/*
 * Wires the click handler, which plays the default click sound and then closes the dialog through
 * its base class.
 */
#include "framework/dialogs/NoticeDialog.h"

#include "engine/data/Fields.h"
#include "framework/core/AudioManager.h"

namespace gf {

void NoticeDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_HANDLER(fields, ButtonClick);
}

void NoticeDialog::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    Close();
}

}  // namespace gf
