#include "minigames/MinigamesModule.h"

#include "engine/scene/Registry.h"
#include "framework/dialogs/NoticeDialog.h"
#include "minigames/catching/CatchingModule.h"
#include "minigames/mora/MoraAnim.h"
#include "minigames/mora/MoraDialog.h"
#include "minigames/smash/SmashEggDialog.h"
#include "minigames/tiles/CardItem.h"
#include "minigames/tiles/CockAndCockDialog.h"
#include "minigames/tiles/CockGameOverDialog.h"
#include "minigames/tiles/CockPropDialog.h"
#include "minigames/tiles/SlotMgr.h"
#include "minigames/tiles/ToolCockItem.h"

namespace gf {

// The help pages, which are all layout.
class SmashEggTipDialog : public NoticeDialog {};
class MoraTipDialog : public NoticeDialog {};
class CockAndCockDescribeDialog : public NoticeDialog {};

void RegisterMinigamesModule() {
    RegisterCatching();

    Register<SmashEggDialog>();
    Register<SmashEggItem>();
    Register<SmashEggTipDialog>();

    Register<MoraDialog>();
    Register<MoraAnim>();
    Register<MoraTipDialog>();

    Register<CockAndCockDialog>();
    Register<CardItem>();
    Register<SlotMgr>();
    Register<ToolCockItem>();
    Register<CockPropDialog>();
    Register<CockGameOverDialog>();
    Register<CockAndCockDescribeDialog>();
}

}  // namespace gf
