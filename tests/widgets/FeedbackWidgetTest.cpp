/*
 * Checks widgets that speak to the player for a moment: the fading hint, the rising gain and the
 * loading screen. They are built from their templates on the bare engine, without loading a game
 * scene, so the fixture wires the game and fills the tables itself. The tests then let time pass
 * or tap and compare opacity, position and text, since these widgets change and leave by
 * themselves.
 */
#include "app/Wiring.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/TutorialGate.h"
#include "framework/overlays/LoadingComponent.h"
#include "support/EngineTest.h"
#include "tables/AllTables.h"
#include "tables/StaticDataInterface.h"
#include "widgets/ShowNumberWidget.h"

namespace gf {
namespace {

// Constructing one publishes it as the gate, so to the widgets a tutorial is running. It must be
// made before the hint that is to notice it, and stay alive while that hint is in use.
struct RunningTutorial : TutorialGate {
    RunningTutorial() { PublishGate(); }
    bool IsGuiding() const override { return true; }
    bool IsMaskTouch() const override { return false; }
};

class FeedbackWidgetTest : public EngineTest {
protected:
    FeedbackWidgetTest() {
        WireGame();
        StaticDataInterface::Init();
        // Replaces the loaded tips with a single row. Group 1 therefore has exactly one text to
        // show, and group 2 has none.
        StaticDataInterface::Tips.SetRows({{.ID = 1, .Des = "多喂养"}});
    }

    // Answers the part of the hint that fades. `button` is the layout of the button named Beneath.
    static Ref<OpacityGroup> BuildHintOverButton(int group, std::string_view button = R"(<Button name="Beneath"/>)") {
        // The button comes before the hint in the canvas, so the hint is drawn over it.
        const Ref<Node> canvas = Build(
            fmt::format(R"(<Canvas>{}<Use template="Widgets/TipWidget" mTittleId="{}"/></Canvas>)", button, group));
        // Gives the hint time to fade in fully; the tests expect an opacity of 1 right after this.
        StepSeconds(1);
        return canvas->GetComponentInChildren<OpacityGroup>();
    }
};

TEST_F(FeedbackWidgetTest, ATapDismissesAHintAndReachesTheButtonBeneath) {
    // A button's picture may catch the pointer itself: the tap is the button's all the same.
    for (const std::string_view button :
         {R"(<Button name="Beneath"/>)", R"(<Button name="Beneath" size="400 200"><Image hit="true"/></Button>)"}) {
        SCOPED_TRACE(button);
        const Ref<OpacityGroup> hint = BuildHintOverButton(1, button);
        EXPECT_EQ(hint->Alpha(), 1);
        EXPECT_EQ(hint->GetNode().GetComponentInChildren<Text>()->GetText(), "多喂养");
        int taps = 0;
        Scenes::Find("Beneath")->GetComponent<Button>()->Clicked().Add([&] { ++taps; });
        Tap(*Scenes::Find("Beneath"));
        StepSeconds(0.3f);
        EXPECT_EQ(taps, 1);
        EXPECT_EQ(hint->Alpha(), 0);
        // Takes away the whole canvas, so the next round finds its own button and not this one.
        Scenes::Find("Beneath")->Parent()->Destroy();
        StepFrames();
    }
}

TEST_F(FeedbackWidgetTest, AHintLeavesByItselfAndStaysAwayWithoutRowsOrInTheTutorial) {
    const Ref<OpacityGroup> hint = BuildHintOverButton(1);
    StepSeconds(4.5f);
    EXPECT_EQ(hint->Alpha(), 0);
    // A group without rows leaves the part switched off altogether, while during a tutorial the
    // hint is merely transparent.
    EXPECT_FALSE(BuildHintOverButton(2)->IsRunning());
    const RunningTutorial tutorial;
    EXPECT_EQ(BuildHintOverButton(1)->Alpha(), 0);
}

TEST_F(FeedbackWidgetTest, AGainRisesAndRemovesItself) {
    const Ref<Node> gain = Build(R"(<Use template="Widgets/ShowNumberWidget" y="20"/>)");
    gain->GetComponent<ShowNumberWidget>()->InitItem(15, Constant::CockExp_ID);
    EXPECT_EQ(gain->GetComponentInChildren<Text>()->GetText(), "+15");
    StepSeconds(0.7f);
    // The gain starts at 20 and climbs by 100, then rests there until it removes itself, within
    // 1.1 seconds in all.
    EXPECT_EQ(gain->LocalPosition().y, 120);
    StepSeconds(0.4f);
    EXPECT_FALSE(gain);
}

TEST_F(FeedbackWidgetTest, TheLoadingBarGivesWayToTheEnterButton) {
    Build(R"(<Canvas><Use template="Start/LoadingScreen"/></Canvas>)");
    LoadingComponent& loading = *LoadingComponent::Instance;
    const Ref<Text> percent = Scenes::Find("Progress")->GetComponentInChildren<Text>();
    // The amounts add up. The percentage is rounded down, so 0.999 is 99% and does not claim to be
    // done; a sum beyond either end shows as 100% or 0%.
    for (const auto& [added, shown] : {std::pair{0.999f, "99%"}, {0.5f, "100%"}, {-2.0f, "0%"}}) {
        loading.AddProgress(added);
        EXPECT_EQ(percent->GetText(), shown);
    }
    EXPECT_FALSE(Scenes::Find("EnterGame"));

    bool entered = false;
    loading.LoadFinish([&] { entered = true; });
    StepFrames();
    // The bar is gone as soon as the button is there, and the callback waits for the tap, not for
    // the end of loading.
    EXPECT_FALSE(Scenes::Find("Progress"));
    Tap(*Scenes::Find("EnterGame"));
    EXPECT_TRUE(entered);
}

}  // namespace
}  // namespace gf
