/*
 * Exercises the layers that sit above the dialogs: toasts, the yes-or-no pop-up, the loading
 * spinner, the scene transition, the quest banner and the tutorial bubble. They are reached mostly
 * through static calls, which find the overlay of the current scene, so several tests also cover a
 * scene without it. The button Beneath lies under them and counts the taps that get through.
 * Results depend on elapsed time, so the steps are chosen to land before or after a given phase
 * ends.
 */
#include "engine/ui/Button.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkTest.h"
#include "framework/core/EngineHelper.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/overlays/ShowFinishedEffectComponent.h"
#include "framework/overlays/TipCtrl.h"
#include "framework/overlays/TransitionScene.h"

namespace gf {
namespace {

class OverlayTest : public FrameworkTest {
protected:
    OverlayTest() {
        BuildScene(R"(<Button name="Beneath" y="250"/>
                      <TipCtrl name="Bubble" class="OpacityGroup" bind="mBg" alpha="0"><Text bind="mText"/></TipCtrl>)");
        Named<Button>("Beneath")->Clicked().Add([this] { ++mTaps; });
    }

    // Past the time in which a pop-up that no tap opened takes no tap.
    static void Answer(std::string_view button) {
        StepSeconds(0.7f);
        Tap(*Named(button));
    }

    int mTaps = 0;
};

TEST_F(OverlayTest, ToastsStackRiseAndVanishWithoutCatchingTaps) {
    // Adds a second handler beside the counting one, so each tap both counts and raises a toast.
    // The second tap has to pass the first toast.
    Named<Button>("Beneath")->Clicked().Add([] { DialogManager::AddTipDialog("金币不足"); });
    Tap(*Named("Beneath"));
    Tap(*Named("Beneath"));
    EXPECT_EQ(mTaps, 2);

    const Ref<Node> older = Named("Toasts")->Child(1), newer = Named("Toasts")->Child(2);
    EXPECT_EQ(newer->Find("TextTip")->GetComponent<Text>()->GetText(), "金币不足");
    // The older toast has been pushed up by exactly one toast height.
    EXPECT_NEAR(older->LocalPosition().y - newer->LocalPosition().y, newer->Size().y, 0.01f);
    const float start = newer->LocalPosition().y;
    StepSeconds(0.6f);
    EXPECT_NEAR(newer->LocalPosition().y - start, 210, 0.1f);
    // The older toast began one tap earlier and is already destroyed, which turns its Ref false,
    // while the newer one lives on.
    EXPECT_FALSE(older);
    // Nearly at its end, it is still drawn at full strength.
    const Ref<OpacityGroup> fade = newer->GetComponent<OpacityGroup>();
    EXPECT_TRUE(!fade || fade->Alpha() == 1);
    StepSeconds(0.3f);
    EXPECT_FALSE(newer);
}

TEST_F(OverlayTest, ThePopUpAnswersAndMayOpenTheNext) {
    std::string answers;
    // The inner lambda copies the answer pointer, since that parameter ends with the call to note,
    // but refers to answers, which lives as long as the test.
    const auto note = [&](const char* answer) { return [&answers, answer] { answers += answer; }; };
    // Runs while the first pop-up is still handling its OK, so finishing that one must not close
    // the one opened here.
    const auto askAgain = [&] {
        DialogManager::AddPopDialog("真的吗？", note("no"), note("cancelled "));
        answers += "ok ";
    };
    DialogManager::AddPopDialog("出售？", askAgain);
    // With no cancel callback there is no cancel button.
    EXPECT_FALSE(IsShown("PopCancel"));
    Answer("PopOk");
    Answer("PopCancel");
    EXPECT_EQ(answers, "ok cancelled ");
    EXPECT_FALSE(IsShown("PopRoot"));

    // Given only a cancel callback, it is OK that runs it.
    for (const char* button : {"PopCancel", "PopOk"}) {
        // The first round taps PopCancel and must add nothing; the second taps PopOk and adds
        // "lone". If both ran the callback, the text would end in "lonelone".
        DialogManager::AddPopDialog("", {}, note("lone"));
        Answer(button);
    }
    EXPECT_EQ(answers, "ok cancelled lone");
}

// A scene may lack any of the overlays: asking for one that is missing does nothing.
TEST_F(OverlayTest, AskingForAMissingOverlayDoesNothing) {
    for (const char* overlay : {"Pop", "Toasts", "Spinner"}) Named(overlay)->Destroy();
    StepFrames();
    int answers = 0;
    DialogManager::AddPopDialog("出售？", [&answers] { ++answers; });
    DialogManager::AddVideoPopDialog("看视频？", [&answers] { ++answers; }, {});
    DialogManager::RemovePopDialog("出售？");
    DialogManager::AddTipDialog("金币不足");
    DialogManager::AddLoadingCricle(0);
    DialogManager::RemoveLoadingCricle();
    StepSeconds(1);
    EXPECT_EQ(answers, 0);
}

TEST_F(OverlayTest, TheSpinnerBlocksAtOnceAndShowsAfterItsFirstDelay) {
    DialogManager::AddLoadingCricle(1);
    // The second request has no delay, but it does not bring the circle forward: the delay of the
    // first still holds.
    DialogManager::AddLoadingCricle(0);
    Tap(*Named("Beneath"));
    EXPECT_EQ(mTaps, 0);
    EXPECT_FALSE(IsShown("Circle"));
    StepSeconds(1.5f);
    EXPECT_TRUE(IsShown("Circle"));
    EXPECT_NEAR(Named("Circle")->Rotation(), 96, 10);

    DialogManager::RemoveLoadingCricle();
    DialogManager::AddLoadingCricle(1);
    // Three requests and two removals in all, yet the spinner ends up gone: a removal clears
    // everything asked so far instead of counting down. The pending delay must not show it later
    // either.
    DialogManager::RemoveLoadingCricle();
    StepSeconds(1.5f);
    EXPECT_FALSE(Named("Holder")->IsActive());
    Tap(*Named("Beneath"));
    EXPECT_EQ(mTaps, 1);
}

TEST_F(OverlayTest, ASceneChangesBehindTheCoverUntilTheNewOneRevealsItself) {
    // Without covered="false", unlike the scene of the fixture, so the new scene starts behind its
    // cover.
    Assets::AddText(AssetKind::Xml, "Scenes/Next", "<Scene><SceneKit/></Scene>");
    TransitionScene::Instance->DoFadeOut();
    StepSeconds(0.48f);
    bool completed = false;
    // True only if the callback runs once the old scene has gone and the new one has its own
    // DialogManager.
    EngineHelper::LoadSceneAsync("Next", [&] { completed = !Named("Beneath") && DialogManager::Instance; });
    // The frame shown while the scene loads is the sign, not a bare colour; the reveal goes without it.
    EXPECT_TRUE(IsShown("Sign"));
    // The new scene stays fully covered for as long as nobody asks for the reveal.
    for (int frame = 0; frame < 5; ++frame) {
        StepFrames();
        EXPECT_TRUE(IsShown("Cover"));
        EXPECT_EQ(Named<HoleMask>("Cover")->Alpha(), 1);
    }
    EXPECT_TRUE(completed);
    EXPECT_FALSE(IsShown("Blocker"));
    TransitionScene::Instance->DoFadeOut();
    EXPECT_FALSE(IsShown("Sign"));

    // The last request wins: the fade's end does not cut the opening short.
    TransitionScene::Instance->DoFadeOut();
    StepSeconds(0.3f);
    TransitionScene::Instance->DoMaskOut();
    StepSeconds(0.5f);
    // The interrupted fade had run for 0.3 s, yet the cover is opaque again: from here on the
    // growing hole does the revealing.
    EXPECT_EQ(Named<HoleMask>("Cover")->Alpha(), 1);
    EXPECT_NEAR(Named<HoleMask>("Cover")->HoleSize().x, 1500, 60);
    StepSeconds(0.6f);
    EXPECT_FALSE(IsShown("Cover"));
}

TEST_F(OverlayTest, TheQuestBannerComesAndGoesAndIsSkippedOnceItsSceneIsGone) {
    const Ref<OpacityGroup> banner = Named<OpacityGroup>("Banner");
    EXPECT_EQ(banner->Alpha(), 0);
    ShowFinishedEffectComponent::ShowEffect("喂养一次");
    StepSeconds(1);
    EXPECT_EQ(banner->Alpha(), 1);
    EXPECT_EQ(banner->GetNode().GetComponentInChildren<Text>()->GetText(), "完成主线：喂养一次");
    StepSeconds(3);
    EXPECT_EQ(banner->Alpha(), 0);

    // Takes the banner away with its canvas; the static call then has nothing to show and must
    // return quietly.
    Named("Canvas")->Destroy();
    StepFrames();
    EXPECT_NO_THROW(ShowFinishedEffectComponent::ShowEffect("喂养一次"));
}

TEST_F(OverlayTest, TheTutorialBubbleStaysWhenTheNextStepFollowsAtOnce) {
    const Ref<TipCtrl> bubble = Named<TipCtrl>("Bubble");
    bubble->Init("点这里", {0, 100});
    // Starts the closing that the next Init must cancel. The 0.5 s checked below exceed the 0.3 s
    // within which a real closing hides the bubble.
    bubble->Close();
    bubble->Init("再点这里", {0, 200});
    StepSeconds(0.5f);
    EXPECT_EQ(Named<OpacityGroup>("Bubble")->Alpha(), 1);
    bubble->Close();
    StepSeconds(0.3f);
    EXPECT_FALSE(IsShown("Bubble"));
}

}  // namespace
}  // namespace gf
