#pragma once

#include "framework/dialogs/NoticeDialog.h"

namespace gf {

// The arena's rules. Constant::CockIllustrateDialog.
class CockIllustrateDialog : public NoticeDialog {};

// The poster that announces the arena. Constant::PvpPropagandaDialog.
class PvpPropagandaDialog : public NoticeDialog {};

}  // namespace gf
