#pragma once

#include "framework/dialogs/NoticeDialog.h"

namespace gf {

// A picture of the three lands that the campaign leads through.
class MapDialog : public NoticeDialog {};

}  // namespace gf
