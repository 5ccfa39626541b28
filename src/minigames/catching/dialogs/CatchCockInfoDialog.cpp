/*
 * Presents a freshly caught rooster in steps, or lines up the catches of a finished hunt. Start
 * picks the mode from the parameters. For a single catch, InitOnceCock fills the hidden panels,
 * FlyEggIn moves the egg to its place, the egg animation plays, and AnimCallBack fades the results
 * in. mIsCanClose holds the buttons back until that chain has ended, and mEventIndx decides what
 * "ok" does next.
 */
#include "minigames/catching/dialogs/CatchCockInfoDialog.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/widgets/NumberWidget.h"
#include "minigames/catching/CatchState.h"
#include "model/formulas/EventWindows.h"
#include "model/formulas/Stats.h"
#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "model/records/RewardInfo.h"
#include "tables/roosters/StaticCock.h"
#include "widgets/Display.h"
#include "widgets/SampleCockItem.h"
#include "widgets/TalentWidget.h"
#include "widgets/egg/CatchEggAnim.h"

namespace gf {

namespace {

constexpr float kStepSeconds = 0.3f;
constexpr float kSummarySeconds = 0.5f;
// The pair of a two-catch summary stands at x -255 and 255, both at y -19.
constexpr float kPairX = 255, kPairY = -19;
// Three cards stand side by side at their full size; the first one's place is the layout's.
constexpr float kTrioX = 355;

Ref<OpacityGroup> OpacityOf(const SampleCockItem& card) {
    return card.GetComponent<OpacityGroup>();
}

// An ID that the player does not own leaves the card as it is, without an error.
void FillCard(SampleCockItem& card, int64_t cockUID) {
    const auto cock = UserModel::Instance().FindCock(cockUID);
    if (!cock) return;
    card.InitItem(cock->ID);
    card.ShowChildIndex(*cock);
    card.ShowNewFlag();
}

void Celebrate(Animator& celebration) {
    celebration.SetActive(true);
    celebration.Play("animation", Repeat::Once);
}

}  // namespace

void CatchCockInfoDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mButtonOkCanvas, mSampleCockItems, mCatchEggIcon, mCatchEggAnim, mCockInfoRoot, mCockHpGrowing,
              mCockAttckGrowing, mCockDefenseGrowing, mCockMomentumGrowing, mCockHpGrowingQuality,
              mCockAttackGrowingQuality, mCockDefenseGrowingQuality, mCockMomentumGrowingQuality, mCockAllGrowing,
              mCockTalentInfos, mAnimCtrl0, mAnimCtrl1, mQuality, mQualitySprites, mBgTittleCanvas);
    GF_HANDLER(fields, ButtonClick, "again", "ok");
    GF_WORDS_HANDLER(fields, EndGuideEvent, GuideEnds().Words());
}

void CatchCockInfoDialog::Start() {
    // All cards start invisible, so each path below has to raise the alpha of those that it fills.
    for (const auto& card : mSampleCockItems) OpacityOf(*card)->SetAlpha(0);
    mCallBack = GetParameter<std::function<void()>>("callBack");
    const auto hunt = GetParameter<std::vector<int64_t>>("cocksList");

    // A list without a callback asks for the summary alone. Nothing is hatched, so the buttons
    // work at once and "ok" leads to the village.
    if (!hunt.empty() && !mCallBack) {
        mEventIndx = OkAction::LeaveToVillage;
        mCockInfoRoot->SetActive(false);
        InitAllCock(hunt);
        mIsCanClose = true;
        return;
    }
    // With the last catch of a hunt, "ok" leads to the summary and not to CallBackEvent, which is
    // why the callback is not run in that case.
    if (std::ssize(hunt) >= Catching::kCatchesPerHunt) mEventIndx = OkAction::ShowSummary;
    // The newest catch is the last in the list. Without a list the single "cockUID" is used.
    InitOnceCock(hunt.empty() ? GetParameter<int64_t>("cockUID") : hunt.back());
}

void CatchCockInfoDialog::InitOnceCock(int64_t cockUID) {
    const auto cock = UserModel::Instance().FindCock(cockUID);
    const Static_Cock_t* species = cock ? cock->GetSpecies() : nullptr;
    // With nothing to show, the player must still be able to go on.
    mIsCanClose = !species;
    // Made invisible before the early return, so that an unknown rooster shows no empty panel.
    mCockInfoRoot->SetAlpha(0);
    if (!species) return;

    mCockID = cock->ID;
    FillCard(*mSampleCockItems.back(), cockUID);
    ShowGrowth(*cock);
    TalentWidget::ShowTalents(mCockTalentInfos, cock->talents);
    // Pointer passing is switched on for both groups while they are invisible; AnimCallBack
    // switches it off once they can be seen.
    mCockInfoRoot->SetPassPointer(true);
    mButtonOkCanvas->SetAlpha(0);
    mButtonOkCanvas->SetPassPointer(true);
    FlyEggIn(species->Quality);
}

void CatchCockInfoDialog::ShowGrowth(const MyCockInfo& cock) {
    using enum CockPropertyType;
    Display::ShowGrowth(cock.GetGrowth(Hp), *mCockHpGrowing, *mCockHpGrowingQuality);
    Display::ShowGrowth(cock.GetGrowth(Attack), *mCockAttckGrowing, *mCockAttackGrowingQuality);
    Display::ShowGrowth(cock.GetGrowth(Defense), *mCockDefenseGrowing, *mCockDefenseGrowingQuality);
    Display::ShowGrowth(cock.GetGrowth(Momentum), *mCockMomentumGrowing, *mCockMomentumGrowingQuality);
    mCockAllGrowing->InitNumber(GameFunction::GetCockGrowingScore(cock));
}

// The egg sets out from where it was hit, as large as it looked there.
void CatchCockInfoDialog::FlyEggIn(int quality) {
    const int eggID = GetParameter<int>("eggID");
    Node& egg = mCatchEggIcon->GetNode();
    egg.SetActive(true);
    Display::ShowPicture(fmt::format("EggIcon/egg_{}", eggID), mCatchEggIcon);
    // The carrier's position goes from the world to the screen, and from there into the space of
    // the icon's parent. Only then does it fit the local position that the tween starts from.
    egg.SetLocalPosition(egg.Parent()->ScreenToLocal(Camera::WorldToScreen(GetParameter<Vec3>("eggPosition"))));
    // The zoom is multiplied in because the dialog is not drawn by the zoomed camera: a carrier of
    // scale 0.4 under a zoom of 1.5 gives an icon of scale 0.6.
    egg.SetLocalScale(GetParameter<float>("cameraScale") * GetParameter<Vec3>("eggScale"));

    // The move ends at the parent's origin. The icon is then replaced by the hatching animation,
    // whose end starts the reveal.
    Tween::LocalMove(&egg, Vec2(), kStepSeconds).OnComplete([this, eggID, quality] {
        mCatchEggIcon->SetActive(false);
        mCatchEggAnim->InitItem(eggID, quality, [this] { AnimCallBack(); });
    });
}

// Builds one sequence in which each fade waits for the one before. A normal rooster takes three
// fades of 0.3 seconds, 0.9 in all; a variant or a myth puts the quality mark first and takes 1.2.
void CatchCockInfoDialog::AnimCallBack() {
    const Tween reveal = Tween::Sequence(this);
    const auto kind = static_cast<Heterogeneity>(StaticDataInterface::Cocks.GetCock(mCockID)->Heterogeneous);
    if (kind != Heterogeneity::Normal) {
        const bool isMyth = kind == Heterogeneity::God;
        if (isMyth) Celebrate(*mAnimCtrl0);
        Celebrate(*mAnimCtrl1);
        // The order of the sprites matters: index 1 is the myth's, index 0 serves every other kind
        // that is not normal.
        mQuality->SetSprite(mQualitySprites.at(isMyth ? 1 : 0));
        reveal.Append(Tween::Fade(mQuality, 1, kStepSeconds));
    }
    reveal.Append(Tween::Fade(OpacityOf(*mSampleCockItems.back()), 1, kStepSeconds))
        .Append(Tween::Fade(mCockInfoRoot, 1, kStepSeconds))
        .Append(Tween::Fade(mButtonOkCanvas, 1, kStepSeconds))
        .AppendCallback([this] {
            // The buttons are released only here, after the last fade, so a tap during the reveal
            // has no effect.
            mIsCanClose = true;
            for (const auto& group : {mCockInfoRoot, mButtonOkCanvas}) group->SetPassPointer(false);
        });
}

// Lays the summary out by the number of catches. One stands in the middle, two move apart to a
// pair, and from three on the first two fade in beside the card that already shows the last catch.
// That last card is not filled here; it has to come from InitOnceCock.
void CatchCockInfoDialog::InitAllCock(const std::vector<int64_t>& cocks) {
    SampleCockItem& left = *mSampleCockItems.at(0);
    SampleCockItem& middle = *mSampleCockItems.at(1);
    if (cocks.size() == 1) {
        FillCard(middle, cocks[0]);
        OpacityOf(middle)->SetAlpha(1);
        return;
    }

    FillCard(left, cocks.at(0));
    FillCard(middle, cocks.at(1));
    if (cocks.size() == 2) {
        left.GetNode().SetLocalPosition(Vec2(-kPairX, kPairY));
        middle.GetNode().SetLocalPosition(Vec2(kPairX, kPairY));
        for (const SampleCockItem* card : {&left, &middle}) OpacityOf(*card)->SetAlpha(1);
        return;
    }

    // The third catch is already there, in the middle, and makes room; the panel below goes on telling of it.
    Node& third = mSampleCockItems.back()->GetNode();
    // Only x changes, from wherever the layout put the card to 355, so it stays level with its
    // neighbours.
    Tween::LocalMoveX(&third, kTrioX, kSummarySeconds).SetEase(Ease::InOutBack);
    for (SampleCockItem* card : {&left, &middle}) Tween::Fade(OpacityOf(*card), 1, kSummarySeconds);
}

void CatchCockInfoDialog::ButtonClick(const std::string& parameter) {
    if (!mIsCanClose) return;
    AudioManager::PlayDefaultClickSound();
    // Another hunt can be started from any of the states, and the callback is not run on this way
    // out.
    if (parameter == "again") return Catching::LeaveFor(Constant::CatchScene);
    if (parameter != "ok") return;

    switch (mEventIndx) {
        case OkAction::Finish: return CallBackEvent();
        case OkAction::ShowSummary:
            // The state moves on before the summary is laid out, so the next "ok" leaves for the
            // village and does not build it again.
            mEventIndx = OkAction::LeaveToVillage;
            return InitAllCock(GetParameter<std::vector<int64_t>>("cocksList"));
        case OkAction::LeaveToVillage: return Catching::LeaveFor(Constant::MainScene);
    }
}

// Ends a catch after which the shot goes on. If an item was found with the egg, the callback is
// handed to the reward dialog and not run here; otherwise it runs at once. This dialog closes
// either way.
void CatchCockInfoDialog::CallBackEvent() {
    if (GetParameter().Has("propsID")) {
        RewardInfo found;
        found.AddProps(GetParameter<int>("propsID"), GetParameter<int>("propsCount"));
        DialogManager::Instance->CreateDialog(Constant::ReceiveRewardDialog,
                                              {{"rewardInfo", found}, {"callBack", mCallBack}});
    } else if (mCallBack) {
        mCallBack();
    }
    Close();
}

const WordActions<CatchCockInfoDialog>& CatchCockInfoDialog::GuideEnds() {
    // Both tutorial steps only send a message when they end; the dialog's own state is left alone.
    static const WordActions<CatchCockInfoDialog> steps{
        {{"guide107"},
         [](CatchCockInfoDialog&) { MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_GUIDE_107); }},
        {{"guide809"},
         [](CatchCockInfoDialog&) { MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_GUIDE_809); }},
    };
    return steps;
}

void CatchCockInfoDialog::EndGuideEvent(const std::string& parameter) {
    GuideEnds().Run(*this, parameter);
}

}  // namespace gf
