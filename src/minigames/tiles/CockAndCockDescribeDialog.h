#pragma once

#include "framework/dialogs/NoticeDialog.h"

namespace gf {

// The help page of the tile game, which is all layout.
class CockAndCockDescribeDialog : public NoticeDialog {};

}  // namespace gf
