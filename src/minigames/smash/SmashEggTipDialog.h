#pragma once

#include "framework/dialogs/NoticeDialog.h"

namespace gf {

// The help page of egg smashing, which is all layout.
class SmashEggTipDialog : public NoticeDialog {};

}  // namespace gf
