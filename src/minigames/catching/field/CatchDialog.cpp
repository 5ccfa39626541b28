#include "minigames/catching/field/CatchDialog.h"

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
#include "model/ApiHelper.h"
#include "services/DataAnalyticsManager.h"

namespace gf {

namespace {

constexpr float kEventRollSeconds = 1;
constexpr float kEventEggPercent = 0.8f;

}  // namespace

void CatchDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mCockItem, mCockMoveRange, mCockItemRoot, mBulletController, mGoldEffect, mDiamondEffect,
              mSlingWidgets, mSlingIcon, mSlingSprites, mShootMask, mButtonAdsEgg, mGuideEggPoint, mCatchModelOne,
              mCatchModelTwo, mCatchModelClose1, mCatchModelClose2);
    GF_HANDLER(fields, StartGuideIndex);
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
    mCatchModelOne->SetActive(false);
    mCatchModelTwo->SetActive(false);
    mCatchModelClose1->SetActive(modle == Catching::kWildMode);
    mCatchModelClose2->SetActive(modle != Catching::kWildMode);
    CurrentMode().InitController();
}

void CatchDialog::StopCatch() {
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
    mCockItemRoot->DestroyChildren();
}

void CatchDialog::StartGuideIndex(const std::string& guideId) {
    constexpr int kSecondSlingID = kFirstSlingID + 1, kThirdSlingID = kFirstSlingID + 2;

    if (guideId == "guide4063") {
        mIsHasGuide = false;
        return;
    }
    if (guideId == "guide2030" || guideId == "guide2080") {
        AddGuideEgg(guideId == "guide2030" ? Constant::Guide_First_Egg_ID : Constant::Guide_Second_Egg_ID);
        mButtonAdsEgg->SetActive(false);
    } else if (guideId == "guide4020") {
        AddGuideEgg(Constant::Guide_Third_Egg_ID);
        mButtonAdsEgg->SetActive(false);
        mCatchModelClose1->SetActive(false);
    } else if (guideId == "guide4031") {
        ClearAllEgg();
        AddGuideEgg(Constant::Guide_Five_Egg_ID);
        ApiHelper::UpdateProps(kFirstSlingID, 1);
        ShowSlingCounts();
        isNotBrokenEgg = true;
    } else if (guideId == "guide4043") {
        ApiHelper::UpdateProps(kSecondSlingID, 3);
        RefrshSlingInfo();
        isNotBrokenEgg = false;
    } else if (guideId == "guide4070") {
        mButtonAdsEgg->SetActive(true);
    } else if (guideId == "guide6050") {
        ClearAllEgg();
        AddGuideEgg(Constant::Guide_Four_Egg_ID);
        ApiHelper::UpdateProps(kThirdSlingID, 1);
        // The gift shows in its own slot: relabelling the bamboo slot with it would show two alike.
        ShowSlingCounts();
        SlingItemClick(kThirdSlingID);
    } else if (guideId != "guide3010") {
        return;
    }
    mIsHasGuide = true;
}

}  // namespace gf
