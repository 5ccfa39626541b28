/*
 * Runs a catching field that spawns one carrier per interval while play is neither paused nor
 * ended. Two counters shared by the methods decide what each carrier brings: ad eggs come before
 * prayed ones, and ordinary draws fill the rest. The ad count is spent by the catch callback, the
 * prayed count by spawning. The buttons for both services are hidden when either count is granted
 * and return when it runs out. Weather is only displayed here: ShowWeather redraws it on entry and
 * on a refresh message.
 */
#include "minigames/catching/field/CatchModelTwo.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/DataConstant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/Utils.h"
#include "minigames/catching/CatchState.h"
#include "minigames/catching/field/CatchCockItem.h"
#include "minigames/catching/field/CatchDialog.h"
#include "model/ResultCode.h"
#include "model/formulas/EventWindows.h"
#include "model/player/UserModel.h"
#include "model/rules/EventRules.h"
#include "tables/StaticConfig.h"

namespace gf {

namespace {

constexpr float kSpinRadius = 4;
constexpr float kSpinSeconds = 0.8f;

}  // namespace

void CatchModelTwo::Describe(Fields& fields) {
    CatchModel::Describe(fields);
    GF_FIELDS(fields, mAdsEggIcon, mAdsEggObj, mFixQualityEggObj, mWeatherIcon, mWeatherIconSprites, mWeatherDownTime,
              mWeatherEffects, Rain, Sun, mSpinSprites);
    GF_HANDLER(fields, ButtonClick, "quit", "adsEgg", "fixQualityEgg", "changeWeather", "weather");
}

void CatchModelTwo::Start() {
    Subscribe(Constant::MSG_NOTIFY_REFRESH_WEATHER, [this] { ShowWeather(); });
    LoopRotate(*Rain, 1);
    LoopRotate(*Sun, 0);
}

void CatchModelTwo::InitController() {
    SetActive(true);
    Catching::SetProgress(CatchProgressType::Playing);
    mIsBornEgg = true;
    RefreshAdsEgg();
    ShowButtons(true);
    ShowWeather();
}

void CatchModelTwo::Update() {
    CatchModel::Update();
    // Read after the base update, so a change of progress made there counts in this same frame.
    // Returning early also freezes the spawn timer, which is only counted down further on.
    const CatchProgressType progress = Catching::Progress();
    if (progress == CatchProgressType::Pause || progress == CatchProgressType::End || mCatchDialog->mIsHasGuide) return;
    mWeatherDownTime->SetText(Utils::GetTime(UserModel::Instance().mWeatherDownTime));

    // The opening carriers wear their own eggs, even where the tutorial has granted ad eggs before them.
    if (std::exchange(mIsBornEgg, false)) {
        for (int i = 0; i < kOpeningCarriers; ++i) mCatchDialog->AddCockEggByModle2(CatchCockItem::kDrawnEgg, true);
    }
    mCurDownTime -= Time::Delta();
    if (mCurDownTime > 0) return;
    // The timer is set to the full interval, not increased by it, so a late frame brings one
    // carrier and the overshoot is dropped: with the default of 3, a timer at -0.5 becomes 3, not
    // 2.5.
    mCurDownTime = mAppearCockInterval;
    SpawnNext();
}

void CatchModelTwo::SpawnNext() {
    if (mCurAdsEggCatchNumber > 0) {
        mCatchDialog->AddCockEggByModle2(CatchCockItem::kDrawnEggInAdDress, false);
    } else if (mCurFixEggAppearNumber > 0) {
        // Prayed eggs are used up by appearing, whether or not they are hit. The last one brings
        // the buttons back.
        mCatchDialog->AddCockEggByModle2(mCurFixEddQuality, false);
        if (--mCurFixEggAppearNumber == 0) ShowButtons(true);
    } else {
        mCatchDialog->AddCockEggByModle2(CatchCockItem::kDrawnEgg, false);
    }
}

void CatchModelTwo::ButtonClick(const std::string& parameter) {
    AudioManager::PlayDefaultClickSound();
    if (parameter == "quit") {
        Catching::Report(Catching::AnalyticsStep::LeftForbiddenArea);
        OverCatch();
    } else if (parameter == "adsEgg") {
        OfferAdsEgg();
    } else if (parameter == "fixQualityEgg") {
        AddFixQualityEgg();
    } else if (parameter == "changeWeather") {
        OfferWeatherChange();
    } else if (parameter == "weather") {
        DialogManager::Instance->CreateDialog(Constant::WeatherTipDialog);
    }
}

void CatchModelTwo::OverCatch() {
    // InitController does not reset these counters, so a remainder left here would carry over into
    // the next round played on this object.
    mCurAdsEggCatchNumber = 0;
    mCurFixEggAppearNumber = 0;
    for (const auto& effect : mWeatherEffects) effect->SetActive(false);
    ReturnToMenu();
}

void CatchModelTwo::ShowButtons(bool isShow) {
    mAdsEggObj->SetActive(isShow);
    mFixQualityEggObj->SetActive(isShow);
}

void CatchModelTwo::CatchOnceEgg(CatchCockItem& hitCock, int slingID, float cameraScale,
                                 const std::function<void()>& callBack) {
    // A prayed egg is a sure catch, but otherwise an ordinary one.
    const bool isAdsTime = mCurAdsEggCatchNumber > 0;
    // An ad egg is spent in the callback handed to Hatch, not at the spawn, and whether it applies
    // is settled before the call.
    Hatch(hitCock, slingID, isAdsTime, Catching::kForbiddenMode, cameraScale, callBack,
          [&](int64_t, DialogParams&) { isAdsTime ? SpendAdsEgg() : mCatchDialog->RefrshSlingInfo(); });
}

// Ad eggs and prayers.

void CatchModelTwo::OfferAdsEgg() {
    if (mCatchDialog->mIsHasGuide) return AddAdsEgg();
    GameFunction::OpenAdsTip(Constant::Catch_Gold_Egg_Ads, DataConstant::AdPosition_CatchGoldEgg,
                             WhileAlive(this, [this] { AddAdsEgg(); }));
}

void CatchModelTwo::AddAdsEgg() {
    ShowButtons(false);
    // The count is set, not added to, so grants do not stack. The message goes out last, when
    // GetIsAdsTime already gives the new answer.
    mCurAdsEggCatchNumber = mAdsEggCatchNumber;
    RefreshAdsEgg();
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CATCH_COCK_ITEM_CHANGE_GOLD);
}

void CatchModelTwo::SpendAdsEgg() {
    // A grant of three runs 2, 1, 0, and only the step to 0 sends the message and shows the
    // buttons again.
    const bool wasLast = --mCurAdsEggCatchNumber == 0;
    RefreshAdsEgg();
    if (wasLast) MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CATCH_COCK_ITEM_CHANGE_SELF);
    ShowButtons(wasLast);
}

void CatchModelTwo::RefreshAdsEgg() {
    for (int i = 0; i < std::ssize(mAdsEggIcon); ++i) mAdsEggIcon[i]->SetActive(i < mCurAdsEggCatchNumber);
    // The whole counter is reached through the first icon's parent, so the list needs at least one
    // entry: at(0) throws on an empty one.
    mAdsEggIcon.at(0)->GetNode().Parent()->SetActive(mCurAdsEggCatchNumber > 0);
}

void CatchModelTwo::AddFixQualityEgg() {
    DialogManager::Instance->CreateDialog(
        Constant::PrayDialog, {{"callback", WhileAlive(this, [this](int eggID) { SetCurFixEggQuality(eggID); })}});
}

void CatchModelTwo::SetCurFixEggQuality(int eggID) {
    ShowButtons(false);
    mCurFixEggAppearNumber = StaticDataInterface::Configs.GetIntDataById("PrayEggCount");
    mCurFixEddQuality = eggID;
}

// Weather.

void CatchModelTwo::OfferWeatherChange() {
    // Nothing is redrawn here: ShowWeather runs on the message subscribed to in Start. Any result
    // but Done passes without a tip.
    GameFunction::ShowRewardAd(DataConstant::Change_Weather, [] {
        ApiHelper::ChangeWeather([](int code) {
            if (code == ResultCode::Done) DialogManager::AddTipDialog("天气发生了变化");
        });
    });
}

void CatchModelTwo::ShowWeather() {
    const int weather = Catching::WeatherIndex();
    mWeatherIcon->SetSprite(mWeatherIconSprites.at(weather));
    for (int i = 0; i < std::ssize(mWeatherEffects); ++i) mWeatherEffects[i]->SetActive(i == weather);

    // Hands out the sprites in order but skips the present weather: with weather 1, Rain gets
    // sprite 0 and Sun gets sprite 2; with weather 0 they get 1 and 2.
    int next = 0;
    for (const Ref<Image>& image : {Rain, Sun}) {
        if (next == weather) ++next;
        image->SetSprite(mSpinSprites.at(next++));
        image->SetNativeSize();
    }
}

// Call it once per image: the present position becomes the centre, so a second call would take a
// point on the circle for it. Relative to the centre, direction 1 runs from (-4, 0) through (0,
// 4), (4, 0) and (0, -4); direction 0 visits the lower point first.
void CatchModelTwo::LoopRotate(Image& image, int direction) {
    Node& node = image.GetNode();
    const Vec3 centre = node.LocalPosition();
    const Vec3 right(kSpinRadius, 0, 0);
    const Vec3 first(0, direction == 1 ? kSpinRadius : -kSpinRadius, 0);
    node.SetLocalPosition(centre - right);
    Tween::LocalPath(&node, {centre + first, centre + right, centre - first}, kSpinSeconds, true)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever);
}

}  // namespace gf
