#pragma once

#include "framework/dialogs/NoticeDialog.h"

namespace gf {

// The help page of rock-paper-scissors, which is all layout.
class MoraTipDialog : public NoticeDialog {};

}  // namespace gf
