/*
 * Runs the timed wild hunt. InitController resets the visit and sets the shared progress to
 * Playing, on which Update counts down, places the opening carriers and spawns more at intervals.
 * At zero EndCatch stops play and offers an extension; declining it leads to FinishHunt.
 * CatchOnceEgg handles the catches in between and adds each rooster to mCatchCockUIDs, the list
 * behind the result dialogs and the row of icons. While the field's mIsHasGuide is set, the
 * countdown stands still.
 */
#include "minigames/catching/field/CatchModelOne.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "framework/Constant.h"
#include "framework/DataConstant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "minigames/catching/CatchState.h"
#include "minigames/catching/field/CatchDialog.h"
#include "model/formulas/EventWindows.h"
#include "model/player/UserModel.h"
#include "model/rules/GuideCock.h"
#include "model/run/RunningManager.h"
#include "tables/roosters/StaticCock.h"
#include "widgets/Display.h"

namespace gf {

namespace {

constexpr Color kSilhouette = kBlack.WithAlpha(120.0f / 255);
// By then the egg has opened, so the icon gives nothing away.
constexpr float kIconDelaySeconds = 2;

}  // namespace

void CatchModelOne::Describe(Fields& fields) {
    CatchModel::Describe(fields);
    GF_FIELDS(fields, mCatchProgress, mCatchCockIcons, mButtonAdsEgg);
    GF_HANDLER(fields, ButtonClick, "quit", "adsEgg");
}

void CatchModelOne::InitController() {
    mCatchCockUIDs.clear();
    mCurDownTime = mAllDownTime;
    mVoiceInterval = (mAllDownTime - mEndOffTime) / mAllDownTime;
    // The carriers are left to Update, so under the tutorial's hold they wait until it is lifted.
    mIsBornEgg = true;
    SetActive(true);
    mButtonAdsEgg->SetActive(true);
    mCatchProgress->SetFillAmount(1);
    for (const auto& icon : mCatchCockIcons) {
        icon->SetColor(kSilhouette);
        icon->SetNativeSize();
    }
    Catching::SetProgress(CatchProgressType::Playing);
}

void CatchModelOne::Update() {
    CatchModel::Update();
    if (Catching::Progress() != CatchProgressType::Playing || mCatchDialog->mIsHasGuide) return;

    if (std::exchange(mIsBornEgg, false)) {
        // The opening carriers use up their share of the time.
        mCurDownTime = mAllDownTime - kOpeningCarriers * mVoiceInterval;
        AddOpeningCarriers();
    }
    // Clamped at 0, which the exact comparison below relies on. EndCatch then sets the progress to
    // End, so the next frame does not get this far again.
    mCurDownTime = std::max(0.0f, mCurDownTime - Time::Delta());
    if (mCurDownTime == 0) EndCatch();
    if (mCurDownTime >= mEndOffTime) SpawnOnSchedule();
    mCatchProgress->SetFillAmount(mCurDownTime / mAllDownTime);
}

void CatchModelOne::AddOpeningCarriers() {
    for (int i = 0; i < kOpeningCarriers; ++i) mCatchDialog->AddCockEggByModle1(mIsAdsTime, true);
}

void CatchModelOne::SpawnOnSchedule() {
    mVoiceInterval -= Time::Delta();
    if (mVoiceInterval > 0) return;
    // Spreads mVoiceNumber carriers over the time before the closing stretch: with 60 seconds in
    // all, 10 of them closing, and 25 carriers, one would come every 2 seconds.
    mVoiceInterval = (mAllDownTime - mEndOffTime) / static_cast<float>(mVoiceNumber);
    mCatchDialog->AddCockEggByModle1(mIsAdsTime, false);
}

void CatchModelOne::EndCatch() {
    Catching::SetProgress(CatchProgressType::End);
    const auto extend = WhileAlive(this, [this] {
        // Gives back the full time and keeps the roosters caught so far; mIsBornEgg is already
        // false, so no second opening follows.
        mCurDownTime = mAllDownTime;
        Catching::SetProgress(CatchProgressType::Playing);
    });
    DialogManager::AddVideoPopDialog(
        "未达到捕捉次数上限，是否要观看广告增加时长?",
        [extend] { GameFunction::ShowRewardAd(DataConstant::AdPosition_Catch_End, extend); },
        WhileAlive(this, [this] { FinishHunt(); }));
}

void CatchModelOne::FinishHunt() {
    if (mCatchCockUIDs.empty()) return Catching::LeaveFor(Constant::MainScene);
    DialogManager::Instance->CreateDialog(Constant::CatchCockInfoDialog, {{"cocksList", mCatchCockUIDs}});
}

void CatchModelOne::ButtonClick(const std::string& parameter) {
    AudioManager::PlayDefaultClickSound();
    if (parameter == "quit") QuitCatch();
    if (parameter == "adsEgg") OfferAdsTime();
}

void CatchModelOne::OfferAdsTime() {
    if (mCatchDialog->mIsHasGuide) {
        // Without a placement the offer plays no video.
        return GameFunction::OpenAdsTip(Constant::Catch_Modle_1_Ads, "", WhileAlive(this, [this] {
                                            mIsKeepGuiding = true;
                                            // Lifting the hold sets the countdown going;
                                            // mIsKeepGuiding is what still lets the tutorial pick
                                            // the next roosters.
                                            mCatchDialog->mIsHasGuide = false;
                                            StartAdsTime();
                                        }));
    }
    GameFunction::OpenAdsTip(Constant::Catch_Modle_1_Ads, DataConstant::AdPosition_CatchModle1Ads,
                             WhileAlive(this, [this] {
                                 // Must come before AddOpeningCarriers, which reads mIsAdsTime to
                                 // choose the better eggs. The ordinary carriers are cleared in
                                 // between, so the new ones replace them.
                                 StartAdsTime();
                                 mCatchDialog->ClearAllEgg();
                                 AddOpeningCarriers();
                             }));
}

void CatchModelOne::StartAdsTime() {
    mIsAdsTime = true;
    mButtonAdsEgg->SetActive(false);
}

void CatchModelOne::CatchOnceEgg(CatchCockItem& hitCock, int slingID, float cameraScale,
                                 const std::function<void()>& callBack) {
    // Comes before Hatch, so that the choice is in place when the egg is hatched.
    if (mIsKeepGuiding) ScriptNextRooster();
    Hatch(hitCock, slingID, false, Catching::kWildMode, cameraScale, callBack,
          [this](int64_t cockUID, DialogParams& result) {
              mCatchDialog->RefrshSlingInfo();
              // Added before the list goes into `result`, so the dialog includes the new rooster.
              mCatchCockUIDs.push_back(cockUID);
              result.Set("cocksList", mCatchCockUIDs);
              StartSchedulerOnce([this] { ShowCatchCockIcon(); }, kIconDelaySeconds);
          });
}

// The tutorial chooses the second and the third rooster of its hunt.
void CatchModelOne::ScriptNextRooster() const {
    // The size is the number already caught: 1 means the second rooster is next, 2 the third. The
    // first is not scripted here.
    if (mCatchCockUIDs.empty() || std::ssize(mCatchCockUIDs) >= Catching::kCatchesPerHunt) return;
    const auto cock =
        GuideCock::For(mCatchCockUIDs.size() == 1 ? GuideCockRole::FirstBonusCatch : GuideCockRole::SecondBonusCatch);
    if (!cock) return;
    RunningManager::Instance->NextGainCockID = cock->cockID;
    RunningManager::Instance->NextGainCockGrowProperty = cock->growth;
}

void CatchModelOne::ShowCatchCockIcon() {
    // This runs two seconds after the catch, and a new visit may have cleared the list by then.
    if (mCatchCockUIDs.empty()) return;
    const auto cock = UserModel::Instance().FindCock(mCatchCockUIDs.back());
    const Static_Cock_t* species = cock ? cock->GetSpecies() : nullptr;
    if (!species) return;
    // Slots fill in the order of catching: with three caught, the newest goes to index 2.
    const Ref<Image> icon = mCatchCockIcons.at(mCatchCockUIDs.size() - 1);
    Display::ShowPicture(Constant::res_path_cock_icon + species->Model, icon);
    icon->SetColor(kWhite);
}

}  // namespace gf
