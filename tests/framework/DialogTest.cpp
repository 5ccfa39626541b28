/*
 * Drives dialogs through DialogManager in a built scene, with small layouts generated per test,
 * and checks what is shown, what exists and how many change events were sent. Opening a dialog
 * that hides the lower ones takes effect on them about a second later, whereas closing it brings
 * them back at once. A closed dialog stops counting as existing immediately, but its node stays
 * for a short closing phase, so many tests step time between an action and its check.
 */
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "framework/FrameworkTest.h"
#include "framework/core/CommonEventType.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/dialogs/DialogManager.h"

namespace gf {
namespace {

// Its buttons close it, or open the dialog that they name.
class ProbeDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        GF_HANDLER(fields, ButtonClick);
    }

    // Any text but "close" is taken as the name of the next dialog. The callback is looked up
    // after Close, so the parameters must still be readable on a dialog that is closing.
    void ButtonClick(const std::string& button) {
        if (button != "close") return DialogManager::Instance->CreateDialog(button + "/ProbeDialog");
        Close();
        if (const auto callBack = GetParameter<std::function<void()>>("callBack")) callBack();
    }

    int mIndexAtStart = 0;

protected:
    // Copies the value during Start, which shows that the parameters are in place before the
    // dialog starts.
    void Start() override { mIndexAtStart = GetParameter<int>("index"); }
};

// Sets up a chain in which Small's button opens Full, Full's opens Upper, and both of the latter
// hide what lies below. Pinned opts out of being hidden. Layouts are registered before the scene
// is built.
class DialogTest : public FrameworkTest {
protected:
    DialogTest() {
        Register<ProbeDialog>();
        Define("Small", "", "Full");
        Define("Full", R"(mHideLowerDialog="true")", "Upper");
        Define("Upper", R"(mHideLowerDialog="true")", "Small");
        Define("Pinned", R"(mHideEnable="false")", "Small");
        BuildScene();
    }

    // For "Small" with opens "Full" this yields a button SmallOpen whose click calls ButtonClick
    // with "Full", which in turn creates "Full/ProbeDialog".
    static void Define(const std::string& name, const std::string& flags, const std::string& opens) {
        Assets::AddText(
            AssetKind::Xml, name + "/ProbeDialog",
            fmt::format(
                R"(<Dialog name="{0}" class="ProbeDialog" {1}><Button name="{0}Open" click="ButtonClick {2}"/></Dialog>)",
                name, flags, opens));
    }

    static DialogManager& Dialogs() { return *DialogManager::Instance; }
    static void Open(const std::string& name, DialogParams params = {}) {
        Dialogs().CreateDialog(name + "/ProbeDialog", std::move(params));
    }
    static void Close(const std::string& name) { Dialogs().DestroyDialog(name + "/ProbeDialog"); }
    static void TapClose(const std::string& name) { Tap(*Named(name)->FindDescendant("Close")); }

    int mChanges = 0;
    // A member initialiser, so it listens before the constructor body runs; declared after
    // mChanges, so it is gone before the counter it writes to.
    Subscription mSubscription{CommonEventType::COMMON_DIALOG_CHANGED, [this] { ++mChanges; }};
};

TEST_F(DialogTest, DialogsHideUnderAFullScreenOneAndComeBack) {
    Open("Pinned");
    Open("Small", {{"index", 3}});
    StepSeconds(0.7f);
    EXPECT_EQ(Named<ProbeDialog>("Small")->mIndexAtStart, 3);

    // Full is opened here; Small is still up 0.9 s later and hidden at 1.1 s, while Pinned stays.
    Tap(*Named("SmallOpen"));
    StepSeconds(0.9f);
    EXPECT_TRUE(IsShown("Small"));
    StepSeconds(0.2f);
    EXPECT_FALSE(IsShown("Small"));
    EXPECT_TRUE(IsShown("Pinned"));

    Tap(*Named("FullOpen"));
    StepSeconds(1.1f);
    EXPECT_FALSE(IsShown("Full"));

    TapClose("Upper");
    EXPECT_TRUE(IsShown("Full"));
    // Full is back but still covers, so Small must wait until Full closes too.
    EXPECT_FALSE(IsShown("Small"));
    StepSeconds(0.4f);
    EXPECT_FALSE(Named("Upper"));

    TapClose("Full");
    EXPECT_TRUE(IsShown("Small"));
    EXPECT_FALSE(Dialogs().IsExistFullSceenDialog());
    // Four openings (Pinned, Small, Full, Upper) and two closings; hiding and showing again send
    // nothing.
    EXPECT_EQ(mChanges, 6);
}

TEST_F(DialogTest, AFullScreenDialogWithoutAnOpeningHidesTheOnesBelowASecondLater) {
    Assets::AddText(AssetKind::Xml, "Plain/ProbeDialog", R"(<ProbeDialog name="Plain" mHideLowerDialog="true"/>)");
    Open("Small");
    Open("Plain");
    // Shown and drawn until the second has passed, and throughout when the full-screen one closes before it.
    StepSeconds(0.9f);
    EXPECT_TRUE(IsShown("Small"));
    EXPECT_TRUE(Named("Small")->IsDrawn());
    // Closed 0.9 s in, before the hiding falls due; the 1.1 s that follow would reveal a hiding
    // left pending.
    Close("Plain");
    StepSeconds(1.1f);
    EXPECT_TRUE(IsShown("Small"));

    Open("Plain");
    StepSeconds(1.1f);
    EXPECT_FALSE(IsShown("Small"));
}

TEST_F(DialogTest, AHideWithoutADelayHidesNothing) {
    Open("Small");
    // Neither zero nor a negative delay means "at once": the dialog is still up after 1.1 s.
    for (const float delay : {0.0f, -1.0f}) {
        Named<ProbeDialog>("Small")->Hide(delay);
        StepSeconds(1.1f);
        EXPECT_TRUE(IsShown("Small")) << delay;
    }
}

TEST_F(DialogTest, EveryMaskFadesToTheSameShade) {
    // A Popup root in place of the Dialog root that Small has, so both kinds of frame are
    // compared.
    Assets::AddText(AssetKind::Xml, "Bare/ProbeDialog", R"(<Popup name="Bare" class="ProbeDialog"/>)");
    Open("Small");
    Open("Bare");
    StepSeconds(0.5f);
    for (const char* name : {"Small", "Bare"})
        EXPECT_NEAR(Named(name)->FindDescendant("Mask")->GetComponent<Image>()->GetColor().a, 0.65f, 0.005f) << name;
}

TEST_F(DialogTest, ClosingInTimeCancelsTheHiding) {
    Open("Small");
    Open("Full");
    StepSeconds(0.5f);
    Close("Full");
    // Now 1.5 s after Full opened, past the moment at which Small would have been hidden.
    StepSeconds(1);
    EXPECT_TRUE(IsShown("Small"));
}

TEST_F(DialogTest, AFullScreenDialogThatIsStillClosingHidesNothing) {
    for (const char* name : {"Small", "Full", "Upper"}) Open(name);
    StepSeconds(1.1f);
    // Both close with no time between, so Full is still in its closing phase when Small is
    // checked. It must not be counted as a cover.
    Close("Upper");
    Close("Full");
    EXPECT_TRUE(IsShown("Small"));
}

// A dialog that the game opens by itself, such as the gift box on arrival, may come under a finger that is still
// tapping at the screen before it.
TEST_F(DialogTest, ADialogThatOpensByItselfTakesNoTapUntilItHasStoodFullyShown) {
    // Turns false as soon as a close is accepted, so it tells at once whether the tap was taken.
    const auto isOpen = [] { return Dialogs().IsDialogExist("Small/ProbeDialog"); };
    Open("Small");
    StepSeconds(0.5f);
    TapClose("Small");
    EXPECT_TRUE(isOpen());
    StepSeconds(0.2f);
    TapClose("Small");
    EXPECT_FALSE(isOpen());

    // One that a tap opens takes taps once it has opened.
    Open("Pinned");
    StepSeconds(0.7f);
    Tap(*Named("PinnedOpen"));
    // Only 0.35 s, less than the 0.5 s at which the tap above was refused.
    StepSeconds(0.35f);
    TapClose("Small");
    EXPECT_FALSE(isOpen());
    StepSeconds(0.4f);

    // An opening that stands still with the game's clock holds the pointer for a moment only.
    Time::SetScale(0);
    Open("Small");
    StepSeconds(1.4f);
    TapClose("Small");
    EXPECT_FALSE(isOpen());
    Time::SetScale(1);
}

TEST_F(DialogTest, ReopeningFrontsAndShowsTheOneInstanceSilently) {
    Open("Small", {{"index", 1}});
    Open("Full");
    StepSeconds(1.1f);
    // Small is hidden under Full at this point. Opening it again moves the existing node to the
    // front (sibling 1 of 2) and replaces its parameters, so the count of changes stays at the 2
    // from the first openings.
    Open("Small", {{"index", 2}});
    EXPECT_TRUE(IsShown("Small"));
    EXPECT_EQ(Named("DialogLayer")->ChildCount(), 2);
    EXPECT_EQ(Named("Small")->SiblingIndex(), 1);
    EXPECT_EQ(Named<ProbeDialog>("Small")->GetParameter<int>("index"), 2);
    EXPECT_EQ(mChanges, 2);
}

TEST_F(DialogTest, ASecondTapOnAClosingDialogDoesNothing) {
    int calls = 0;
    Open("Pinned");
    Open("Small", {{"callBack", [&] { ++calls; }}});
    StepSeconds(0.7f);
    TapClose("Small");
    // The closing node is still there to be tapped. The tap must neither run the callback again
    // nor fall through to Pinned below.
    TapClose("Small");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Dialogs().IsDialogExist("Pinned/ProbeDialog"));
}

TEST_F(DialogTest, ADialogClosedBeforeItStartsOrWhileHiddenStillGoesAway) {
    Open("Small");
    Open("Full");
    StepSeconds(1.1f);
    Close("Small");
    Open("Pinned");
    // No frame has passed since Pinned was opened, so it closes before its Start. Small closes
    // while hidden. Only Full's node may remain afterwards.
    Close("Pinned");
    StepSeconds(0.4f);
    EXPECT_EQ(Named("DialogLayer")->ChildCount(), 1);

    Dialogs().DestroyAllDialog();
    EXPECT_FALSE(Dialogs().IsDialogExist());
}

TEST_F(DialogTest, BadPathsAreLoggedAndLeaveNothingBehind) {
    // This layout exists but holds no dialog class, while "Missing" has no layout at all; each
    // gets its own log message.
    Assets::AddText(AssetKind::Xml, "Bare/ProbeDialog", "<Node/>");
    Open("Bare");
    Open("Missing");
    EXPECT_FALSE(Dialogs().DestroyDialog("Missing/ProbeDialog"));
    StepFrames();
    EXPECT_TRUE(Logged("not find dialog script:Bare/ProbeDialog"));
    EXPECT_TRUE(Logged("invail dialog res:Missing/ProbeDialog"));
    EXPECT_EQ(Named("DialogLayer")->ChildCount(), 0);
    EXPECT_EQ(mChanges, 0);
}

TEST_F(DialogTest, APopUpWaitsUntilThePopUpBeforeItHasGone) {
    Define("Reward", R"(mIsPopUp="true")", "Small");
    Define("Prompt", R"(mIsPopUp="true")", "Small");
    const auto isOpen = [](const std::string& name) { return Dialogs().IsDialogExist(name + "/ProbeDialog"); };
    Open("Reward");
    Open("Prompt", {{"index", 2}});
    Open("Small");
    // Prompt is already waiting, so this replaces its parameters instead of queueing it twice: it
    // later starts with 5, not 2.
    Open("Prompt", {{"index", 5}});
    StepSeconds(0.7f);
    EXPECT_TRUE(isOpen("Small"));
    EXPECT_FALSE(isOpen("Prompt"));

    Close("Reward");
    StepSeconds(0.1f);
    EXPECT_FALSE(isOpen("Prompt"));
    // Reward is still closing, so this request lines up behind Prompt. It is the one left waiting
    // when everything is destroyed below.
    Open("Reward");
    StepSeconds(0.4f);
    EXPECT_TRUE(isOpen("Prompt"));
    EXPECT_FALSE(isOpen("Reward"));
    EXPECT_EQ(Named<ProbeDialog>("Prompt")->mIndexAtStart, 5);

    // What waits goes with the screen.
    Dialogs().DestroyAllDialog();
    StepSeconds(1);
    EXPECT_FALSE(Dialogs().IsDialogExist());
}

}  // namespace
}  // namespace gf
