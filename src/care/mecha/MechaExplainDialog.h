#pragma once

#include "framework/dialogs/NoticeDialog.h"

namespace gf {

// How mechas are built and refitted. Constant::MechaExplainDialog.
class MechaExplainDialog : public NoticeDialog {};

}  // namespace gf
