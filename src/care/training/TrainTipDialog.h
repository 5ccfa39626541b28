#pragma once

#include "framework/dialogs/NoticeDialog.h"

namespace gf {

// Explains the training ground. Constant::TrainTipDialog.
class TrainTipDialog : public NoticeDialog {};

}  // namespace gf
