/*
 * Binds ButtonClick for the layout; a press plays the default click sound and then closes the
 * dialog.
 */
#include "care/training/TrainTipDialog.h"

#include "engine/data/Fields.h"
#include "framework/core/AudioManager.h"

namespace gf {

void TrainTipDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_HANDLER(fields, ButtonClick);
}

void TrainTipDialog::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    Close();
}

}  // namespace gf
