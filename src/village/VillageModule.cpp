/*
 * Hands the village's classes to the scene registry, with one Register call per class.
 * RegisterVillageModule is the one function visible outside; it registers the start scene itself
 * and then runs one helper per area of the village. The helpers take nothing, return nothing and
 * share no data here, so they matter through what they put into the registry. A class added to the
 * village needs its header included above and a line in one of the helpers, and a new helper needs
 * a call in RegisterVillageModule.
 */
#include "village/VillageModule.h"

#include "engine/scene/Registry.h"
#include "village/account/AccountDialog.h"
#include "village/account/AppraiseDialog.h"
#include "village/account/FiveStarAppraiseDialog.h"
#include "village/account/GiftBagExchangeDialog.h"
#include "village/account/GiftShowPanel.h"
#include "village/account/LoginDialog.h"
#include "village/account/NickNameDialog.h"
#include "village/account/QQGroupWidget.h"
#include "village/account/SuitableAgeDialog.h"
#include "village/achievements/AchievementCard.h"
#include "village/achievements/AchievementDialog.h"
#include "village/achievements/AchievementTipsDialog.h"
#include "village/ads/AdsTipDialog.h"
#include "village/gallery/SampleDialog.h"
#include "village/gallery/Statue.h"
#include "village/gallery/StatueDialog.h"
#include "village/giftbox/AdsRewardDialog.h"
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
#include "village/hub/ModuleLockText.h"
#include "village/hub/Stroller.h"
#include "village/hub/WeatherTipDialog.h"
#include "village/items/Gettheresource.h"
#include "village/items/ItemDetailsDialog.h"
#include "village/items/NeedItem.h"
#include "village/items/PropsTipDialog.h"
#include "village/shop/GMShopDialog.h"
#include "village/shop/ShopDialog.h"
#include "village/shop/ShopItem.h"
#include "village/shop/propsLayer.h"
#include "village/signin/SignInDayItem.h"
#include "village/signin/SignInDialog.h"
#include "village/startup/StartScene.h"
#include "village/tasks/DailyTaskDialog.h"
#include "village/tasks/DailyTaskItem.h"
#include "village/tasks/DialyTaskRewardItem.h"
#include "village/tasks/MainQuests.h"
#include "village/tasks/TaskDialog.h"

namespace gf {
namespace {

// The Build classes have no includes under their own names, as they come in through the hub
// headers. Each kind of building still needs its own line, because Register takes one class at a
// time.
void RegisterHub() {
    Register<MainScene>();
    Register<MainDialog>();
    Register<ModuleLockText>();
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

// Besides the screens from the items folder this takes in AdsTipDialog, whose header lies under
// ads.
void RegisterItemScreens() {
    Register<Gettheresource>();
    Register<ItemDetailsDialog>();
    Register<NeedItem>();
    Register<PropsTipDialog>();
    Register<AdsTipDialog>();
}

// UnforceGuideCtrl and GuidanceEventPenetrate are classes in their own right, though no include
// bears their names, so the lines for GuideCtrl and GuidanceCut do not stand in for them.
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

// Gathers more than the tasks folder: the achievements, the sign-in and AdsRewardDialog from the
// giftbox folder are registered here too. Look here before adding one of them to another helper.
void RegisterTasks() {
    Register<DailyTaskDialog>();
    Register<DailyTaskItem>();
    Register<DialyTaskRewardItem>();
    Register<MainQuests>();
    Register<TaskDialog>();
    Register<AchievementCard>();
    Register<AchievementDialog>();
    Register<AchievementTipsDialog>();
    Register<SignInDayItem>();
    Register<SignInDialog>();
    Register<AdsRewardDialog>();
}

void RegisterShop() {
    Register<GMShopDialog>();
    Register<ShopDialog>();
    Register<ShopItem>();
    Register<propsLayer>();
}

void RegisterGallery() {
    Register<SampleDialog>();
    Register<Statue>();
    Register<StatueDialog>();
}

// GiftShowPanel and LoginDialog are registered like the rest, although nothing shows the one or
// opens the other.
void RegisterAccount() {
    Register<AccountDialog>();
    Register<AppraiseDialog>();
    Register<FiveStarAppraiseDialog>();
    Register<GiftBagExchangeDialog>();
    Register<GiftShowPanel>();
    Register<LoginDialog>();
    Register<NickNameDialog>();
    Register<QQGroupWidget>();
    Register<SuitableAgeDialog>();
}

}  // namespace

void RegisterVillageModule() {
    Register<StartScene>();
    RegisterHub();
    RegisterItemScreens();
    RegisterTutorial();
    RegisterTasks();
    RegisterShop();
    RegisterGallery();
    RegisterAccount();
}

}  // namespace gf
