#include "village/VillageModule.h"

#include "engine/scene/Registry.h"
#include "village/ads/AdsTipDialog.h"
#include "village/guide/GuidanceCut.h"
#include "village/guide/GuideCtrl.h"
#include "village/guide/GuideDialogue.h"
#include "village/guide/GuideHand.h"
#include "village/guide/GuideManager.h"
#include "village/guide/GuideUnforceNode.h"
#include "village/hub/Buildings.h"
#include "village/hub/HeadWidget.h"
#include "village/hub/MainDialog.h"
#include "village/hub/MainScene.h"
#include "village/hub/Stroller.h"
#include "village/hub/WeatherTipDialog.h"
#include "village/items/Gettheresource.h"
#include "village/items/ItemDetailsDialog.h"
#include "village/items/NeedItem.h"
#include "village/items/PropsTipDialog.h"
#include "village/startup/StartScene.h"

namespace gf {
namespace {

void RegisterHub() {
    Register<MainScene>();
    Register<MainDialog>();
    Register<HeadWidget>();
    Register<BuildMating>();
    Register<BuildTrain>();
    Register<BuildCatch>();
    Register<BuildPropHouse>();
    Register<BuildDispatch>();
    Register<BuildAuction>();
    Register<BuildPvp>();
    Register<BuildShop>();
    Register<BuildNone>();
    Register<Stroller>();
    Register<WeatherTipDialog>();
}

void RegisterItemScreens() {
    Register<Gettheresource>();
    Register<ItemDetailsDialog>();
    Register<NeedItem>();
    Register<PropsTipDialog>();
    Register<AdsTipDialog>();
}

void RegisterTutorial() {
    Register<GuideManager>();
    Register<GuideCtrl>();
    Register<UnforceGuideCtrl>();
    Register<GuidanceCut>();
    Register<GuidanceEventPenetrate>();
    Register<GuideDialogue>();
    Register<GuideHand>();
    Register<GuideUnforceNode>();
}

}  // namespace

void RegisterVillageModule() {
    Register<StartScene>();
    RegisterHub();
    RegisterItemScreens();
    RegisterTutorial();
}

}  // namespace gf
