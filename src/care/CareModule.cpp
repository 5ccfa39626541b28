/*
 * Registers the module's dialogs, scenes, items and widgets with the engine's registry, one helper
 * for each area. RegisterCareModule is the single entry point and runs the helpers in turn; they
 * pass nothing to one another. A new component type needs its header included above and a line in
 * the helper for its area.
 */
#include "care/CareModule.h"

#include "care/atlas/AtlasDialog.h"
#include "care/atlas/Details.h"
#include "care/atlas/Information.h"
#include "care/breeding/MatingDialog.h"
#include "care/breeding/MatingInfoDialog.h"
#include "care/breeding/MatingInfoItem.h"
#include "care/breeding/MatingItem.h"
#include "care/breeding/MatingSafeCockItem.h"
#include "care/breeding/MatingScene.h"
#include "care/breeding/MatingTipDialog.h"
#include "care/breeding/MatingUpgradeLevelDialog.h"
#include "care/dispatch/DispatchCockItem.h"
#include "care/dispatch/DispatchInfoDialog.h"
#include "care/dispatch/DispatchRewardDialog.h"
#include "care/dispatch/DispatchSelectDialog.h"
#include "care/dispatch/DispatchWidget.h"
#include "care/feeding/FeedingCockDialog.h"
#include "care/info/CockInfoDialog.h"
#include "care/info/CockTipDialogs.h"
#include "care/mecha/MechaExplainDialog.h"
#include "care/mecha/MechaWorkbenchDialog.h"
#include "care/mecha/SelectSkillDialog.h"
#include "care/mecha/TalentItem.h"
#include "care/prophouse/CreatSlingShot.h"
#include "care/prophouse/PropHouseDialog.h"
#include "care/prophouse/PropHouseLevelUpDialog.h"
#include "care/prophouse/SlingShot.h"
#include "care/prophouse/SlingShotTip.h"
#include "care/roster/MyCocksDialog.h"
#include "care/training/TrainCockItem.h"
#include "care/training/TrainCockProgressWidget.h"
#include "care/training/TrainDialog.h"
#include "care/training/TrainScene.h"
#include "care/training/TrainSlotItem.h"
#include "care/training/TrainTipDialog.h"
#include "care/training/TrainUpgradeLevelDialog.h"
#include "engine/scene/Registry.h"

namespace gf {
namespace {

// Covers the feeding and info dialogs along with the roster itself. The last four types have no
// include named after them, so look for them in the shared tip header.
void RegisterRoster() {
    Register<MyCocksDialog>();
    Register<FeedingCockDialog>();
    Register<CockInfoDialog>();
    Register<CockNormalAttackDialog>();
    Register<CockSkillTipDialog>();
    Register<CockTalentTipDialog>();
    Register<CockPropertyTipDialog>();
}

// The safe and unsafe tips are types of their own beside MatingTipDialog, and each needs its own
// line; registering one doesn't cover the others.
void RegisterBreeding() {
    Register<MatingScene>();
    Register<MatingDialog>();
    Register<MatingItem>();
    Register<MatingInfoDialog>();
    Register<MatingInfoItem>();
    Register<MatingTipDialog>();
    Register<MatingSafeTipDialog>();
    Register<MatingUnSafeTipDialog>();
    Register<MatingSafeCockItem>();
    Register<MatingUpgradeLevelDialog>();
}

// Lists the scene, the items and the progress widget as well as the dialogs, since each type is
// registered by itself.
void RegisterTraining() {
    Register<TrainScene>();
    Register<TrainDialog>();
    Register<TrainCockItem>();
    Register<TrainCockProgressWidget>();
    Register<TrainSlotItem>();
    Register<TrainTipDialog>();
    Register<TrainUpgradeLevelDialog>();
}

// Details and Information are plain names in the shared gf namespace, so another class there can't
// reuse them.
void RegisterAtlas() {
    Register<AtlasDialog>();
    Register<Details>();
    Register<Information>();
}

// The types behind the expeditions all start with Dispatch, which is the word to search for.
void RegisterExpeditions() {
    Register<DispatchCockItem>();
    Register<DispatchInfoDialog>();
    Register<DispatchRewardDialog>();
    Register<DispatchSelectDialog>();
    Register<DispatchWidget>();
}

void RegisterMecha() {
    Register<MechaExplainDialog>();
    Register<MechaWorkbenchDialog>();
    Register<SelectSkillDialog>();
    Register<TalentItem>();
}

// CreatSlingShot is spelled as the class is declared; a rename has to change the class, its
// include and this line together.
void RegisterPropHouse() {
    Register<CreatSlingShot>();
    Register<PropHouseDialog>();
    Register<PropHouseLevelUpDialog>();
    Register<SlingShot>();
    Register<SlingShotTip>();
}

}  // namespace

// A further helper has to be called here too: the helpers sit in an unnamed namespace, so no other
// source file can reach them.
void RegisterCareModule() {
    RegisterRoster();
    RegisterBreeding();
    RegisterTraining();
    RegisterAtlas();
    RegisterExpeditions();
    RegisterMecha();
    RegisterPropHouse();
}

}  // namespace gf
