/*
 * Runs the field that both catching modes share: StartCatch opens it and hands over to the chosen
 * mode's InitController, and StopCatch calls everything off. The Add functions put carriers under
 * mCockItemRoot, where the hit test and ClearAllEgg find them. While the shared progress is
 * Playing, Update also rolls for event eggs. The tutorial drives the field through a table of step
 * words, and its mIsHasGuide flag holds back random carriers until a step or the wild hunt's ad
 * offer clears it.
 */
#include "minigames/catching/field/CatchDialog.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "framework/Constant.h"
#include "framework/DataConstant.h"
#include "framework/util/RandomHelper.h"
#include "minigames/catching/CatchState.h"
#include "minigames/catching/field/CatchCockItem.h"
#include "minigames/catching/field/CatchModelOne.h"
#include "minigames/catching/field/CatchModelTwo.h"
#include "minigames/catching/sling/BulletController.h"
#include "minigames/catching/sling/SlingWidget.h"
#include "model/rules/ResourceRules.h"
#include "services/DataAnalyticsManager.h"

namespace gf {

namespace {

constexpr float kEventRollSeconds = 1;
// A percentage out of 100, not a fraction: a roll of 0.5 brings an egg, a roll of 37 does not. At
// one roll a second that is about one egg in 125 seconds of play.
constexpr float kEventEggPercent = 0.8f;

}  // namespace

void CatchDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mCockItem, mCockMoveRange, mCockItemRoot, mBulletController, mGoldEffect, mDiamondEffect,
              mSlingWidgets, mSlingIcon, mSlingSprites, mShootMask, mButtonAdsEgg, mGuideEggPoint, mCatchModelOne,
              mCatchModelTwo, mCatchModelClose1, mCatchModelClose2);
    GF_WORDS_HANDLER(fields, StartGuideIndex, GuideSteps().Words());
}

void CatchDialog::Start() {
    RefrshSlingInfo();
    DataAnalyticsManager::Instance().OnRewardVideoButtonShow(DataConstant::AdPosition_CatchGoldEgg);
}

void CatchDialog::Update() {
    BaseDialog::Update();
    if (Catching::Progress() != CatchProgressType::Playing || mIsHasGuide) return;
    mEvengEggInterval -= Time::Delta();
    if (mEvengEggInterval > 0) return;
    mEvengEggInterval = kEventRollSeconds;
    AddEventEgg();
}

CatchModel& CatchDialog::CurrentMode() const {
    if (mCurCatchModel == Catching::kWildMode) return *mCatchModelOne;
    return *mCatchModelTwo;
}

void CatchDialog::StartCatch(int modle) {
    mCurCatchModel = modle;
    SetActive(true);
    // Both modes go off first, so nothing of the previous one stays up; the chosen mode's
    // InitController then begins the visit.
    mCatchModelOne->SetActive(false);
    mCatchModelTwo->SetActive(false);
    mCatchModelClose1->SetActive(modle == Catching::kWildMode);
    mCatchModelClose2->SetActive(modle != Catching::kWildMode);
    CurrentMode().InitController();
}

void CatchDialog::StopCatch() {
    // With the progress at End the event rolls stop, so none can put a carrier back on the cleared
    // field.
    Catching::SetProgress(CatchProgressType::End);
    mBulletController->CancelShot();
    DisableOperate(false);
    ClearAllEgg();
}

void CatchDialog::DisableOperate(bool isShow) {
    mShootMask->SetActive(isShow);
    // The player may walk out on any shot but the tutorial's, whose lesson waits for the result.
    for (const auto& quit : {mCatchModelClose1, mCatchModelClose2}) quit->SetCatchesPointer(!(isShow && mIsHasGuide));
}

// The carrier comes without an egg, so the caller must run one of its Init functions.
CatchCockItem& CatchDialog::CreateCarrier() {
    return *Instantiate(mCockItem, mCockItemRoot);
}

void CatchDialog::AddCockEggByModle1(bool isAdsTime, bool isAppear) {
    if (mIsHasGuide) return;
    if (isAdsTime) {
        CreateCarrier().InitHeightQuicklyCockEgg(*mCockMoveRange, isAppear);
    } else {
        CreateCarrier().InitCockEggByModle1(*mCockMoveRange, isAppear);
    }
}

void CatchDialog::AddCockEggByModle2(int quality, bool isAppear) {
    if (!mIsHasGuide) CreateCarrier().InitCockEgg(*mCockMoveRange, quality, isAppear);
}

void CatchDialog::AddGuideEgg(int eggID) {
    CatchCockItem& carrier = CreateCarrier();
    carrier.GetNode().SetWorldPosition(Vec2(mGuideEggPoint->WorldPosition()));
    carrier.InitGuideEgg(eggID);
}

void CatchDialog::AddEventEgg() {
    if (mIsHasGuide || RandomHelper::RandomRange(0.0f, 100.0f) > kEventEggPercent) return;
    CreateCarrier().InitEventEgg(*mCockMoveRange);
}

void CatchDialog::ClearAllEgg() {
    // Burst effects hang under the same root, so they go too.
    mCockItemRoot->DestroyChildren();
}

// The lambdas capture nothing and take the dialog as `self`, so one static table serves every
// instance. Describe takes its words from the same table, so a step added here is registered there
// as well.
const WordActions<CatchDialog>& CatchDialog::GuideSteps() {
    constexpr int kSecondSlingID = kFirstSlingID + 1, kThirdSlingID = kFirstSlingID + 2;
    // Each step marks the field as a lesson's, which keeps the chance eggs away, until guide4063 ends that.
    static const WordActions<CatchDialog> steps{
        {{"guide3010"}, [](CatchDialog& self) { self.mIsHasGuide = true; }},
        {{"guide2030"}, [](CatchDialog& self) { self.ShowGuideEgg(Constant::Guide_First_Egg_ID); }},
        {{"guide2080"}, [](CatchDialog& self) { self.ShowGuideEgg(Constant::Guide_Second_Egg_ID); }},
        {{"guide4020"},
         [](CatchDialog& self) {
             self.ShowGuideEgg(Constant::Guide_Third_Egg_ID);
             // StartCatch shows this button again at the next wild visit.
             self.mCatchModelClose1->SetActive(false);
         }},
        {{"guide4031"},
         [](CatchDialog& self) {
             self.GiveGuideEggAndSling(Constant::Guide_Five_Egg_ID, kFirstSlingID);
             // Makes TryToCatch miss even under the hold, which otherwise turns every hit into a
             // catch; guide4043 clears it.
             self.isNotBrokenEgg = true;
         }},
        {{"guide4043"},
         [](CatchDialog& self) {
             ApiHelper::UpdateProps(kSecondSlingID, 3);
             // Has to follow the stock change to show the new count. If the chosen slingshot is
             // used up, the highest id in stock takes its place.
             self.RefrshSlingInfo();
             self.isNotBrokenEgg = false;
             self.mIsHasGuide = true;
         }},
        {{"guide4063"}, [](CatchDialog& self) { self.mIsHasGuide = false; }},
        {{"guide4070"},
         [](CatchDialog& self) {
             self.mButtonAdsEgg->SetActive(true);
             self.mIsHasGuide = true;
         }},
        {{"guide6050"},
         [](CatchDialog& self) {
             // The gift shows in its own slot: relabelling the bamboo slot with it would show two alike.
             self.GiveGuideEggAndSling(Constant::Guide_Four_Egg_ID, kThirdSlingID);
             // The gift is booked by now, so the click selects it; with none in stock it would
             // open the refill offer.
             self.SlingItemClick(kThirdSlingID);
         }},
    };
    return steps;
}

void CatchDialog::ShowGuideEgg(int eggID) {
    AddGuideEgg(eggID);
    mButtonAdsEgg->SetActive(false);
    mIsHasGuide = true;
}

void CatchDialog::GiveGuideEggAndSling(int eggID, int slingID) {
    // Clearing comes first, or the lesson's own egg would go with the rest.
    ClearAllEgg();
    AddGuideEgg(eggID);
    ApiHelper::UpdateProps(slingID, 1);
    ShowSlingCounts();
    mIsHasGuide = true;
}

void CatchDialog::StartGuideIndex(const std::string& guideId) {
    GuideSteps().Run(*this, guideId);
}

}  // namespace gf
