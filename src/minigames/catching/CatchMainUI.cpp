/*
 * Runs the menu: Start puts it in its resting state and keeps weather, energy and the red mark
 * current, and ButtonClick sends each button on. The wild mode passes through EnterWild,
 * CheckEntry and Entry, so energy is checked before roster space. The forbidden mode is gated by a
 * game stage instead and joins at CheckEntry. Entry hands over to the field, and ShowMenu is the
 * way back.
 */
#include "minigames/catching/CatchMainUI.h"

#include <fmt/format.h>

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/DataConstant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/overlays/TransitionScene.h"
#include "minigames/catching/CatchState.h"
#include "minigames/catching/field/CatchDialog.h"
#include "model/ResultCode.h"
#include "model/formulas/Eligibility.h"
#include "model/formulas/EventWindows.h"
#include "model/player/UserModel.h"
#include "model/rules/BuildingRules.h"
#include "model/rules/CatchRules.h"
#include "tables/StaticConfig.h"
#include "tables/campaign/StaticGamelevel.h"
#include "tables/economy/StaticProps.h"

namespace gf {

namespace {

int ForbiddenAreaStage() {
    return StaticDataInterface::Configs.GetIntDataById("CatchForbiddenAreaUnlock");
}

bool IsForbiddenAreaOpen() {
    return GameFunction::IsOpenFunction(ForbiddenAreaStage());
}

std::string ForbiddenAreaLockTip() {
    const int stage = ForbiddenAreaStage();
    // One key holds both numbers: with 100 keys per chapter, 305 would ask for chapter 3, level 5.
    const auto* level =
        StaticDataInterface::GameLevel.GetGameLevel(stage / kStageKeysPerChapter, stage % kStageKeysPerChapter);
    // A stage that is not in the table leaves the name blank instead of failing.
    return fmt::format("通关{}解锁", level ? level->Name : "");
}

}  // namespace

void CatchMainUI::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mCatchDialog, mUpLevelRed, mLockObj, mUnlockObj, mLockTip, mWeatherIcon, mWeatherIconSprites,
              mCatchEnergy, mSliderEnergy, mBulletRoot, mCatchModleScene1, mCatchModleScene2);
    GF_HANDLER(fields, ButtonClick, "close", "entry1", "entry2", "upgradeLevelCatch", "unlockTip");
    // The words come from the same table that StartGuideEvent runs, so a step added there is
    // declared here as well.
    GF_WORDS_HANDLER(fields, StartGuideEvent, GuideStarts().Words());
}

void CatchMainUI::Start() {
    Subscribe(Constant::MSG_NOTIFY_REFRESH_WEATHER, [this] { UpdateWeather(); });
    Catching::SetProgress(CatchProgressType::None);
    ShowMenu();
    AudioManager::PlayBgMusic("Sound/CatchSceneBg");

    // The lock picture is settled once, here. ButtonClick asks again, so the click goes by the
    // stage reached at that moment.
    const bool isOpen = IsForbiddenAreaOpen();
    mUnlockObj->SetActive(isOpen);
    mLockObj->SetActive(!isOpen);
    mLockTip->SetText(ForbiddenAreaLockTip());

    UpdateWeather();
    const auto refresh = [this] {
        UpdateCatchEnergy();
        ShowUpLevelRed();
    };
    // Called directly so that the energy and the red mark do not wait for the scheduler's first
    // run.
    refresh();
    StartScheduler(refresh, 1, -1);
}

// Undoes what Entry shows: the field, the bullets and both mode scenes go, whichever mode was
// played.
void CatchMainUI::ShowMenu() {
    SetActive(true);
    mCatchDialog->SetActive(false);
    mBulletRoot->SetActive(false);
    mCatchModleScene1->SetActive(false);
    mCatchModleScene2->SetActive(false);
}

void CatchMainUI::ButtonClick(const std::string& parameter) {
    AudioManager::PlayDefaultClickSound();
    if (parameter == "close") {
        Catching::LeaveFor(Constant::MainScene);
    } else if (parameter == "entry1") {
        EnterWild();
    } else if (parameter == "entry2") {
        IsForbiddenAreaOpen() ? CheckEntry(Catching::kForbiddenMode)
                              : DialogManager::AddTipDialog(ForbiddenAreaLockTip());
    } else {
        // Every other word lands here, and OpenHillDialog ignores those it does not know.
        OpenHillDialog(parameter);
    }
}

void CatchMainUI::OpenHillDialog(const std::string& button) {
    if (button == "upgradeLevelCatch") DialogManager::Instance->CreateDialog(Constant::CacthUpgradeLevelDialog);
    if (button == "unlockTip") DialogManager::Instance->CreateDialog(Constant::CatchUnlockCockDialog);
}

const WordActions<CatchMainUI>& CatchMainUI::GuideStarts() {
    // Each of these words sets the flag for the rest of this menu's life. It must arrive before
    // the click on an entry, since EnterWild and CheckEntry read it then.
    static const WordActions<CatchMainUI> steps{
        {{"guide2022", "guide4030", "guide6020"}, [](CatchMainUI& self) { self.mIsIgnoreJudge = true; }},
    };
    return steps;
}

void CatchMainUI::StartGuideEvent(const std::string& parameter) {
    GuideStarts().Run(*this, parameter);
}

int CatchMainUI::SlignIsEnoug() {
    int total = 0;
    for (const auto* sling : StaticDataInterface::Props.GetPropsByType(PropsType::Sling))
        total += std::max(0, UserModel::Instance().GetPropsCount(sling->ID));
    return total;
}

void CatchMainUI::EnterWild() {
    // The tutorial is given a point of energy in place of the check. Otherwise the configured cost
    // is negated for it, so 5 is passed as -5.
    if (mIsIgnoreJudge) {
        ApiHelper::UpdateCatchEnergy(1);
    } else if (!ApiHelper::CatchEnergyIsEnoug(-StaticDataInterface::Configs.GetIntDataById("CatchCockCostEnergy"))) {
        return OfferEnergy();
    }
    CheckEntry(Catching::kWildMode);
}

void CatchMainUI::OfferEnergy() {
    const int energy = StaticDataInterface::Configs.GetIntDataById("AdsEnergyRecover");
    // The answer comes after an advert and a request, by which time the menu may be gone;
    // WhileAlive ties the callback to it.
    const ResultCallback<> showEnergy = WhileAlive(this, [this](int code) {
        if (code != ResultCode::Done) return;
        DialogManager::AddTipDialog("抓捕能量已恢复");
        UpdateCatchEnergy();
    });
    // Copies the amount and the callback, because the dialog runs this after OfferEnergy has
    // returned.
    const auto watch = [=] {
        GameFunction::ShowRewardAd(DataConstant::AdPosition_RecoverCatchEnergy,
                                   [=] { ApiHelper::UpdateCatchEnergy(energy, showEnergy); });
    };
    DialogManager::AddVideoPopDialog(fmt::format("能量不足，是否观看广告恢复{}点能量？", energy), watch, [] {});
}

void CatchMainUI::CheckEntry(int modle) {
    // Both modes need room for a full hunt of three, even if fewer are caught in the end.
    if (!mIsIgnoreJudge && !ApiHelper::CockSlotIsEnough(Catching::kCatchesPerHunt))
        return DialogManager::AddTipDialog(Catching::kRosterFullTip);
    Entry(modle);
}

void CatchMainUI::Entry(int modle) {
    mCatchModleScene1->SetActive(modle == Catching::kWildMode);
    mCatchModleScene2->SetActive(modle != Catching::kWildMode);
    TransitionScene::Instance->DoMaskOut();
    ApiHelper::EntryCatch(modle, [&](int code) {
        if (code != ResultCode::Done) return;
        SetActive(false);
        mCatchDialog->StartCatch(modle);
        mBulletRoot->SetActive(true);
        UpdateCatchEnergy();
    });
}

void CatchMainUI::UpdateWeather() {
    // at() throws if the list has no sprite for the weather, so it needs one for each kind, in the
    // order of WeatherIndex.
    mWeatherIcon->SetSprite(mWeatherIconSprites.at(Catching::WeatherIndex()));
}

void CatchMainUI::UpdateCatchEnergy() {
    const int64_t energy = UserModel::Instance().mCatchEnergy;
    const int64_t maximum = StaticDataInterface::Configs.GetLongDataById("CatchEnergyMax");
    mCatchEnergy->SetText(fmt::format("{}/{}", energy, maximum));
    // Cast before dividing: 30 of 120 fills 0.25, where whole numbers would give 0.
    mSliderEnergy->SetFillAmount(static_cast<float>(energy) / static_cast<float>(maximum));
}

void CatchMainUI::ShowUpLevelRed() {
    mUpLevelRed->SetActive(GameFunction::BuildingCatchIsCanUpLevel());
}

}  // namespace gf
