/*
 * Builds nodes whose markup attaches animation components, lets time pass in steps and checks what
 * is shown, where it stands and which callbacks have come. Flip books are read as a string with
 * one character per step, so a whole run is compared at once. The other tests wait until shortly
 * before or after the moment at which something should change.
 */
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "framework/Constant.h"
#include "framework/FrameworkTest.h"
#include "framework/animation/AnimatorHelper.h"
#include "framework/animation/FrameAnimation.h"
#include "framework/animation/UIFadeInFadeOut.h"
#include "framework/core/EngineHelper.h"
#include "framework/core/MessageManager.h"

namespace gf {
namespace {

class AnimationTest : public FrameworkTest {
protected:
    // Three frames, the digits 0 to 2, a sixteenth of a second each.
    static Ref<FrameAnimation> BuildFlipBook(const std::string& attributes) {
        // The attributes go into the tag itself, so a test picks the component's class and its
        // loop settings there.
        return Build(R"(<Image name="Book" intervalTime="0.0625" defaultName="count" )" + attributes + R"(>
                          <animations><Item name="count" sprites="Art/Kit/Digit0 Art/Kit/Digit1 Art/Kit/Digit2"/></animations>
                        </Image>)")
            ->GetComponent<FrameAnimation>();
    }

    // What shows now and after each further frame step; "-" while nothing does.
    static std::string Watch(int steps) {
        std::string shown;
        // Looks before it steps, and steps after the last look too, so a second call goes on where
        // the first ended. A step equals the book's interval, and 0.0625 is exact in binary, so no
        // rounding error builds up.
        for (const Ref<Image> image = Named<Image>("Book"); steps-- > 0; Engine::Step(0.0625f)) {
            shown += image->IsRunning() && image->Alpha() > 0 ? image->GetSprite().Name().back() : '-';
        }
        return shown;
    }
};

TEST_F(AnimationTest, AnInterfaceLoopRestsUnseenAndComesBackAtItsSecondFrame) {
    const Ref<FrameAnimation> book = BuildFlipBook(R"(class="FrameAnimationComponent" intervalLoopTime="0.125")");
    // Digit 0 shows in the first pass alone; the later ones begin at 1.
    EXPECT_EQ(Watch(12), "012---12---1");
    book->StopAndSetFrame(1);
    EXPECT_EQ(Watch(3), "111");
}

TEST_F(AnimationTest, AOneShotInTheWorldSwitchesItsNodeOffAndOnAgain) {
    const Ref<FrameAnimation> book = BuildFlipBook(R"(class="SpriteFrameAnimationComponent" loop="false")");
    EXPECT_EQ(Watch(5), "012--");
    book->Play("count", true);
    // Passing true makes it loop although the markup says false, so 0 follows 2 without a gap.
    EXPECT_EQ(Watch(5), "01201");
}

TEST_F(AnimationTest, AStateCallsBackAtItsMarkAndItsEndEvenWhenItLeadsOn) {
    Assets::AddText(AssetKind::Xml, "Test/Hatch", R"(<Animations>
        <Clip name="Crack" length="2"/><Clip name="Rest" length="100"/><Transition from="Crack" to="Rest" atEnd="true"/>
      </Animations>)");
    const auto helper =
        Build(R"(<Animator class="AnimatorHelper" clips="Test/Hatch"/>)")->GetComponent<AnimatorHelper>();
    std::string heard;
    helper->StartRoutine(helper->PlayProgress(
        "Crack", 0.5f, [&] { heard += "half "; }, [&] { heard += "end"; }));
    // The mark is at 0.5 * 2 = 1 s and the end at 2 s. The two seconds stepped during the pause
    // must not count. After it, 1.1 + 1 passes the end, where the animator goes on to Rest.
    StepSeconds(1.1f);
    helper->Pause();
    StepSeconds(2);
    EXPECT_EQ(heard, "half ");
    helper->GoOnPlay();
    StepSeconds(1);
    EXPECT_EQ(heard, "half end");
}

TEST_F(AnimationTest, ASecondMessageDoesNotProlongAShake) {
    const Ref<Node> camera = Build("<ShakeComponent/>");
    StepFrames();
    for (int message = 0; message < 2; ++message) {
        MessageManager::Instance().EmitMessage(Constant::MSG_SHAKE_SCREEN);
        StepSeconds(0.1f);
    }
    EXPECT_NE(camera->LocalPosition().y, 0);
    StepSeconds(0.15f);
    // This is 0.35 s after the first message but just 0.25 s after the second. The height is back
    // at zero while x keeps an offset.
    EXPECT_EQ(camera->LocalPosition().y, 0);
    EXPECT_NE(camera->LocalPosition().x, 0);
}

TEST_F(AnimationTest, IdleMotionsKeepTheirPace) {
    const Ref<Node> node = Build(R"(<Image name="Idle" class="Blink Rotate FlutterCtrl" mLight="#"/>)");
    StepSeconds(0.5f);
    EXPECT_NEAR(Named<Image>("Idle")->Alpha(), 1, 0.1f);
    // 50 degrees in half a second are about 1.7 a frame, so the tolerance of 2 allows for one
    // frame more or less.
    EXPECT_NEAR(node->EulerAngles().y, 50, 2);
    EXPECT_NEAR(node->LocalPosition().y, 16, 1);
    StepSeconds(0.5f);
    EXPECT_NEAR(Named<Image>("Idle")->Alpha(), 0, 0.1f);
}

TEST_F(AnimationTest, AFadeOutReachesEveryDepthOnce) {
    const Ref<Node> card = Build(R"(<Image><Image><Image name="Deep"/></Image></Image>)");
    int ended = 0;
    EngineHelper::SetObjectFadeOut(*card, 0.5f, [&] { ++ended; });
    StepSeconds(0.6f);
    EXPECT_EQ(Named<Image>("Deep")->Alpha(), 0);
    // The callback comes once for each of the three nested images, not once for the call.
    EXPECT_EQ(ended, 3);
}

TEST_F(AnimationTest, APanelFadesOutWhenItStartsAndCallsBackBeforeItIsSwitchedOff) {
    const auto panel = Build(R"(<UIFadeInFadeOut name="Panel"/>)")->GetComponent<UIFadeInFadeOut>();
    StepSeconds(2.2f);
    EXPECT_TRUE(IsShown("Panel"));
    StepSeconds(0.2f);
    EXPECT_FALSE(IsShown("Panel"));

    bool shownInCallback = false;
    // Both fades fit in the five seconds below. The flag begins as false, so it also proves that
    // the inner callback came at all.
    panel->ShowByFade([&] { panel->HideByFade([&] { shownInCallback = IsShown("Panel"); }); });
    StepSeconds(5);
    EXPECT_TRUE(shownInCallback);
    EXPECT_FALSE(IsShown("Panel"));
}

}  // namespace
}  // namespace gf
