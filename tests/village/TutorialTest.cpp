/*
 * Plays short tutorials through the game's own scenes, frames and taps, and checks which guide
 * step is current, which groups are finished and which taps still reach the buttons. A test fills
 * the Guide table with rows and offers matching items in a scene; the row carries the conditions
 * of a step, the item its target, type and delays, and the shared ID such as "7.1" joins the two.
 * Stage sets the rows first and loads the scene after them, then the test moves on by taps,
 * commands and passing time. The last test instead alters the text of the real main scene and
 * expects loading to refuse it.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>
#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/HoleMask.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/dialogs/DialogManager.h"
#include "support/GameTest.h"
#include "tables/AllTables.h"
#include "village/guide/GuideManager.h"

namespace gf {
namespace {

using Row = Static_Guide_t;

// A row named after its group and index: "7.2".
Row Step(int group, int index, void (*change)(Row&) = nullptr) {
    // The change runs last, so it can override the defaults set here as well as add conditions. It
    // is a plain function pointer, so a lambda passed to it cannot capture.
    Row row;
    row.GuideID = fmt::format("{}.{}", group, index);
    row.ID = group;
    row.Index = index;
    row.Tip = "提示";
    if (change) change(row);
    return row;
}

// A scene with two buttons and a cover over the first, which offers the steps and hints that a test gives it.
class TutorialTest : public GameTest {
protected:
    TutorialTest() { Enter(Constant::StartScene); }

    // The counter outlives the fixture, so no two stagings share a scene name, even when one test
    // stages twice. A second staging replaces the rows and the scene but keeps the player's state
    // and mClicks, which tests with several stagings rely on or must allow for.
    void Stage(std::vector<Row> rows, std::string_view steps, std::string_view hints = "") {
        StaticDataInterface::Guide.SetRows(std::move(rows));
        static int count = 0;
        const std::string scene = fmt::format("Tutorial{}", ++count);
        Assets::AddText(AssetKind::Xml, "Scenes/" + scene,
                        fmt::format(R"(<Scene><SceneKit covered="false">
            <Button id="a" y="500" size="300 100"/><Button id="b" y="-500"/>
            <Node id="cover" y="500" size="300 100" active="false"/><Node id="far" pos="400 500"/>
            <GuideCtrl><mGuideList>{}</mGuideList></GuideCtrl>
            <UnforceGuideCtrl><mList>{}</mList></UnforceGuideCtrl>
            </SceneKit></Scene>)",
                                    steps, hints));
        Scenes::Load(scene);
        StepFrames(3);
        // The names are string literals, so the pointer that the handler keeps stays valid after
        // the loop.
        for (const char* name : {"a", "b"})
            Scenes::Find(name)->GetComponent<Button>()->Clicked().Add([this, name] { mClicks += name; });
    }

    static void TapOn(const char* name) {
        Tap(*Scenes::Find(name));
        StepFrames();
    }

    // An empty string means that no step is current, so a test can compare it directly without
    // checking for null.
    static std::string Current() {
        const GuideItem* item = GuideManager::Instance->GetCurGuideItem();
        return item ? item->mGuideID : "";
    }

    // The names of the buttons clicked, in order: "aab" is two clicks on a and then one on b. A
    // tap that the tutorial keeps to itself leaves no letter.
    std::string mClicks;
};

TEST_F(TutorialTest, AGroupRunsInOrderAndLetsOnlyItsTargetBeTapped) {
    // The items are listed out of order, so the sequence 7.1 to 7.4 has to come from the group and
    // index of the rows.
    Stage({Step(7, 1), Step(7, 2), Step(7, 3), Step(7, 4), Step(8, 1)}, R"(
        <Item mGuideID="7.1" mClickImage="#a"/>
        <Item mGuideID="8.1" mGuideType="Dialogue"/>
        <Item mGuideID="7.4" mClickImage="#cover" mIsTempArea="true" mEnablePass="true"/>
        <Item mGuideID="7.3" mClickImage="#cover" mIsTempArea="true"/>
        <Item mGuideID="7.2" mClickImage="#a"/>)");
    // The tap misses the target of 7.1, so the step stays and b records nothing; the first round
    // below would otherwise see "ba".
    TapOn("b");
    EXPECT_EQ(Current(), "7.1");
    // Each entry is the state after one more tap on a. Steps 7.1 and 7.2 target the button, so
    // their taps click it. Step 7.3 targets the cover in the same place and ends without a click,
    // so the record stays "aa"; 7.4 has mEnablePass, so its tap goes through and makes it "aaa".
    for (const auto& [next, clicks] : {std::pair{"7.2", "a"}, {"7.3", "aa"}, {"7.4", "aa"}, {"8.1", "aaa"}}) {
        EXPECT_FALSE(User().IsGuideGroupFinished(7));
        TapOn("a");
        EXPECT_EQ(Current(), next);
        EXPECT_EQ(mClicks, clicks);
    }
    // The Dialogue step 8.1 has no target, so a tap away from a ends it too.
    TapOn("b");
    EXPECT_THAT(User().mFinishedGuideGroupList, testing::ElementsAre(7, 8));
    EXPECT_THAT(mSdk->events, testing::Contains(testing::HasSubstr("7004")));

    StepSeconds(0.3f);
    TapOn("b");
    // Two taps on b leave a single letter, since a tap that ends a step is not also a click on b.
    EXPECT_EQ(mClicks, "aaab");
}

TEST_F(TutorialTest, EachConditionHoldsAStepBack) {
    // Each pair is a change that sets one condition and an action that meets it. The stage
    // condition of 1001 is met by moving on to 1002. The Custom step is never ended here, so group
    // 7 stays unfinished and can start again in the next round.
    const std::pair<void (*)(Row&), void (*)()> cases[] = {
        {[](Row& row) { row.RequireLevel = 3; }, [] { User().mUserLevel = 3; }},
        {[](Row& row) { row.RequireStage = 1001; }, [] { SetStage(1002); }},
        {[](Row& row) { row.RequireGuideGroupID = 5; }, [] { User().AddFinishedGuideGroupID(5); }},
    };
    for (const auto& [require, fulfil] : cases) {
        Stage({Step(7, 1, require)}, R"(<Item mGuideID="7.1" mGuideType="Custom"/>)");
        EXPECT_EQ(Current(), "");
        fulfil();
        StepFrames();
        EXPECT_EQ(Current(), "7.1");
    }
}

TEST_F(TutorialTest, ABeginStepStartsItsGroupOnlyWhenTheFirstStepIsNotOffered) {
    const std::vector rows = {Step(7, 1), Step(7, 2, [](Row& row) { row.IsBegin = true; })};
    const std::string second = R"(<Item mGuideID="7.2" mGuideType="Custom"/>)";
    // The item of 7.2 comes first, so a choice by scene order would start the wrong step. With
    // both offered the group begins at 7.1; with 7.2 alone, its IsBegin lets the group begin
    // there.
    Stage(rows, second + R"(<Item mGuideID="7.1" mGuideType="Custom"/>)");
    // Long enough for the short delay of a begin step to pass, so an empty or wrong answer is not
    // just an early one.
    StepSeconds(0.2f);
    EXPECT_EQ(Current(), "7.1");
    Stage(rows, second);
    StepSeconds(0.2f);
    EXPECT_EQ(Current(), "7.2");
}

// Also in the middle of its group, where it follows the step before it.
TEST_F(TutorialTest, ABeginStepStartsALittleAfterItIsAccepted) {
    Stage({Step(7, 1), Step(7, 2, [](Row& row) { row.IsBegin = true; })}, R"(
        <Item mGuideID="7.1" mClickImage="#a"/>
        <Item mGuideID="7.2" mGuideType="Custom"/>)");
    TapOn("b");
    ASSERT_EQ(Current(), "7.1");
    TapOn("a");
    // Step 7.1 has ended, but 7.2 is not current until its short delay has passed; 0.06 seconds
    // later it is.
    EXPECT_EQ(Current(), "");
    StepSeconds(0.06f);
    EXPECT_EQ(Current(), "7.2");
}

TEST_F(TutorialTest, ATriggerExpiresAndOnlyTheStepsOwnCommandEndsIt) {
    Stage({Step(7, 1, [](Row& row) { row.RequireLevel = 2; })},
          R"(<Item mGuideID="7.1" mGuideType="Dialogue" mTriggerCommand="StandUp" mFinishedCommand="NickName"/>)");
    GuideManager::TriggerCommand(GuideCommand::StandUp);
    // The trigger comes while the level still holds the step back. By the time the level is right,
    // 0.15 seconds later, the trigger has run out, so the step must not start.
    StepSeconds(0.15f);
    User().mUserLevel = 2;
    StepFrames();
    EXPECT_EQ(Current(), "");

    GuideManager::TriggerCommand(GuideCommand::StandUp);
    StepFrames();
    // Neither a tap, which would end a plain Dialogue step, nor the finishing of the trigger's own
    // command ends this step. It waits for NickName, its mFinishedCommand.
    TapOn("a");
    GuideManager::FinishedCommand(GuideCommand::StandUp);
    EXPECT_EQ(Current(), "7.1");
    GuideManager::FinishedCommand(GuideCommand::NickName);
    EXPECT_TRUE(User().IsGuideGroupFinished(7));
}

TEST_F(TutorialTest, TapsCountOnlyAfterBothDelays) {
    Stage({Step(7, 1)}, R"(<Item mGuideID="7.1" mClickImage="#a" mClickGuideContineType="ClickAll" mDelayTime="1"
                                 mMaskTouchDelayTime="1"/>)");
    // The two delays run one after the other. The taps at about 0 and 1 seconds fall into the
    // first and the second, and the one at 2 seconds counts. Delays that ran side by side would
    // already let the second tap end the step.
    for (int second = 0; second < 2; ++second) {
        TapOn("b");
        EXPECT_TRUE(GuideManager::IsTutorialRunning());
        StepSeconds(1);
    }
    TapOn("b");
    EXPECT_FALSE(GuideManager::IsTutorialRunning());
    // ClickAll accepts a tap anywhere, but the tap that ends the step still does not click b.
    EXPECT_EQ(mClicks, "");
}

TEST_F(TutorialTest, AStepEndedDuringItsTouchDelayFreesTheInput) {
    Stage({Step(7, 1)},
          R"(<Item mGuideID="7.1" mGuideType="Custom" mFinishedCommand="NickName" mMaskTouchDelayTime="9"/>)");
    // The touch delay of 9 seconds is far from over, so the input is free for the next tap only if
    // ending the step also ends the delay.
    GuideManager::FinishedCommand(GuideCommand::NickName);
    TapOn("a");
    EXPECT_EQ(mClicks, "a");
}

TEST_F(TutorialTest, AClickStepWhoseTargetIsGoneEndsOnAnyTap) {
    Stage({Step(7, 1)}, R"(<Item mGuideID="7.1" mClickImage="#a" mDelayTime="0.5"/>)");
    // The target goes away during the 0.5 second delay, after the step was accepted. Without the
    // fallback to any tap the player would be stuck, as there is nothing left to hit.
    Scenes::Find("a")->Destroy();
    StepSeconds(0.6f);
    TapOn("b");
    EXPECT_TRUE(User().IsGuideGroupFinished(7));
}

TEST_F(TutorialTest, AStepStandsAsideWhileADialogCoversItsTarget) {
    Stage({Step(7, 1, [](Row& row) { row.RequireLevel = 2; }), Step(7, 2)}, R"(
        <Item mGuideID="7.1" mClickImage="#a"/><Item mGuideID="7.2" mClickImage="#a"/>)");
    // Answers its close button.
    const auto openTip = [] {
        DialogManager::Instance->CreateDialog(Constant::CockNormalAttackDialog, {{"AttackIndex", 1}});
        StepSeconds(0.5f);
        AwaitTaps();
        return DialogManager::Instance->FindDialog(Constant::CockNormalAttackDialog)->GetNode().Find("Panel/Dismiss");
    };
    const auto closeTip = [](const Node& button) {
        Tap(button);
        StepSeconds(0.5f);
        EXPECT_FALSE(DialogManager::Instance->IsDialogExist());
    };

    // Open before the step begins: the step waits until the tip is closed.
    Ref<Node> dismiss = openTip();
    User().mUserLevel = 2;
    StepFrames();
    // The step is current while the tip is still open, yet it must let the tap on the tip's button
    // through, although that button is not its target.
    EXPECT_EQ(Current(), "7.1");
    closeTip(*dismiss);
    TapOn("a");
    EXPECT_EQ(Current(), "7.2");

    // Opened by the game while the step runs: the step makes way until it is closed.
    dismiss = openTip();
    // The tip lies over a, so this tap neither ends the step nor clicks the button. That is why
    // three taps on a in this test add up to "aa".
    TapOn("a");
    EXPECT_EQ(Current(), "7.2");
    closeTip(*dismiss);
    TapOn("a");
    EXPECT_TRUE(User().IsGuideGroupFinished(7));
    EXPECT_EQ(mClicks, "aa");
}

TEST_F(TutorialTest, SkippingTheGroupInProgressLetsTheNextOneStart) {
    Stage({Step(7, 1), Step(7, 2, [](Row& row) { row.SkipStageID = 1001; }), Step(8, 1)}, R"(
        <Item mGuideID="7.1" mClickImage="#a"/><Item mGuideID="7.2" mClickImage="#a"/>
        <Item mGuideID="8.1" mGuideType="Custom"/>)");
    // The skip condition sits on the second row and is met while 7.1 runs. The tap that ends 7.1
    // therefore skips 7.2, marks group 7 finished and lets 8.1 start, all without another tap.
    SetStage(1002);
    TapOn("a");
    EXPECT_TRUE(User().IsGuideGroupFinished(7));
    EXPECT_EQ(Current(), "8.1");
}

TEST_F(TutorialTest, ACommittedGroupRunsOnButIsNotReplayedAfterARestart) {
    // The first row names its own group as the one to skip by. Once 7.1 is done the group counts
    // as passed for a later start, while the running one still goes on to 7.2.
    const std::vector rows = {Step(7, 1, [](Row& row) { row.SkipGuideGroupID = 7; }), Step(7, 2)};
    const char* steps = R"(<Item mGuideID="7.1" mClickImage="#a"/><Item mGuideID="7.2" mClickImage="#b"/>)";
    Stage(rows, steps);
    TapOn("a");
    EXPECT_EQ(Current(), "7.2");
    // Reading the player anew and staging the same steps again plays the part of a restart. No
    // step starts, although 7.2 was never carried out.
    User().Init();
    Stage(rows, steps);
    EXPECT_EQ(Current(), "");
}

TEST_F(TutorialTest, ADrawStepEndsOnADragCloseToTheOneShown) {
    Stage({Step(7, 1)}, R"(<Item mGuideID="7.1" mGuideType="Draw" mClickImage="#a" mDrawStart="#a" mDrawEnd="#far"/>)");
    const Vec2 start = Scenes::Find("a")->ScreenPosition();
    // Looks the hand up on each call and gives its distance from the start of the drag, so 0 is
    // over a and 400 is over far.
    const auto handX = [&] { return Scenes::Find("Pointer")->ScreenPosition().x - start.x; };
    StepSeconds(1.1f);
    EXPECT_NEAR(handX(), 400, 0.1);
    StepSeconds(0.4f);
    EXPECT_NEAR(handX(), 0, 0.1);

    // The drag shown runs 400 to the right. This one stops 210 short of the end and is refused;
    // the next ends at (260, 100), about 172 away from it, and is accepted although it is not
    // straight.
    Drag(start, start + Vec2(190, 0));
    EXPECT_EQ(Current(), "7.1");
    Drag(start, start + Vec2(260, 100));
    EXPECT_EQ(Current(), "");
}

TEST_F(TutorialTest, TheHoleClosesInOnItsTargetInTheStepsShape) {
    // The button is 300 by 100. A circle takes the longer side for both measures, a rectangle
    // keeps the button's own size.
    for (const auto& [shape, size] : {std::pair{"Circle", Vec2(300, 300)}, {"Rect", Vec2(300, 100)}}) {
        Stage({Step(7, 1)}, fmt::format(R"(<Item mGuideID="7.1" mClickImage="#a" mGuideShape="{}"/>)", shape));
        // The hole starts larger and closes in over time, so it is measured after it has come to
        // rest, with a tolerance of one unit.
        StepSeconds(3);
        const auto mask = Scenes::Find(std::string(shape) + "Cut")->GetComponentInChildren<HoleMask>();
        EXPECT_EQ(mask->HoleCenter(), Vec2(0, 500));
        EXPECT_LT(glm::distance(mask->HoleSize(), size), 1) << shape;
    }
}

TEST_F(TutorialTest, AHintShowsWithinItsStagesUntilATapAndBlocksNothing) {
    Stage({}, "", R"(<Item mPositionObj="#a" mRequireStageMin="1002" mRequireStageMax="1004"/>)");
    // The lower bound is exclusive and the upper one inclusive: with 1002 and 1004 the hint shows
    // at 1003 and 1004.
    for (const auto& [stage, shows] : {std::pair{1002, false}, {1003, true}, {1004, true}, {1005, false}}) {
        SetStage(stage);
        StepSeconds(2.1f);
        EXPECT_EQ(IsShown("HintHand"), shows) << stage;
        // Ends the round by dismissing the hint, so the next stage has to bring it up again. The
        // four letters at the end show that the hint took none of the taps.
        TapOn("b");
    }
    EXPECT_EQ(mClicks, "bbbb");
}

TEST_F(TutorialTest, HintsWaitForTheGroupInProgressAndForTheGate) {
    const auto showsHint = [] {
        StepSeconds(2.1f);
        return IsShown("HintHand");
    };
    // Triggers the waiting step, gives it a frame to become current and ends it with a tap on its
    // target.
    const auto run = [](GuideCommand trigger) {
        GuideManager::TriggerCommand(trigger);
        StepFrames();
        TapOn("a");
    };
    Stage({Step(7, 1), Step(7, 2, [](Row& row) { row.ReleaseOperation = 1; }),
           Step(8, 1, [](Row& row) { row.ReleaseOperation = 2; })},
          R"(<Item mGuideID="7.1" mClickImage="#a"/><Item mGuideID="7.2" mClickImage="#a" mTriggerCommand="StandUp"/>
             <Item mGuideID="8.1" mClickImage="#a" mTriggerCommand="NickName"/>)",
          R"(<Item mPositionObj="#b"/>)");
    TapOn("a");
    // Group 7 is still in progress, as 7.2 waits for its trigger. After StandUp the group is done
    // but the gate is not yet open; the hint appears once 8.1, whose ReleaseOperation is 2, is
    // done as well.
    EXPECT_FALSE(showsHint());
    run(GuideCommand::StandUp);
    EXPECT_FALSE(showsHint());
    run(GuideCommand::NickName);
    EXPECT_TRUE(showsHint());
}

// A step's hooks name the step in the scene, and the hook lists the steps it handles: a misspelt one would leave the
// lesson without its hook, so loading refuses it.
TEST_F(TutorialTest, AStepThatNoHookHandlesFailsTheSceneAtLoadWithItsLine) {
    std::string scene = *Assets::Read(AssetKind::Xml, "Scenes/MainScene");
    const size_t hook = scene.find("StartGuideEvent guide1902");
    // Stops here if the scene no longer has this hook; replacing at npos would throw instead of
    // giving a clear failure.
    ASSERT_NE(hook, std::string::npos);
    scene.replace(hook, std::string_view("StartGuideEvent guide1902").size(), "StartGuideEvent guide1903");
    Assets::AddText(AssetKind::Xml, "Scenes/MainScene", scene);
    const int line =
        1 + static_cast<int>(std::count(scene.begin(), scene.begin() + static_cast<ptrdiff_t>(hook), '\n'));
    try {
        Assets::LoadTemplate("Scenes/MainScene");
        // Without this a scene that loads without an error would pass the test unnoticed.
        ADD_FAILURE() << "the scene loaded";
    } catch (const AssetError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(fmt::format("MainScene.xml:{}: ", line)));
        EXPECT_THAT(error.what(), testing::HasSubstr("StartGuideEvent takes no word guide1903"));
    }
}

}  // namespace
}  // namespace gf
