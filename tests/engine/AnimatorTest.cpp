/*
 * Tests the animator with a small set of clips, from reading the file to posing nodes, switching
 * states and calling handlers. The fixture builds an owner with a Listener, a rig below it with
 * the Animator, and the nodes head and spark that the tracks move. Cases set triggers, flags or
 * numbers, or play clips directly, then step frames and compare the pose, the state and the
 * listener's notes. A frame lasts a sixtieth of a second, which is where the frame counts come
 * from.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/Assets.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace gf {
namespace {

// A key reads time:value, with an optional easing after it. Positions are added to the node's rest
// pose and scales multiply it. The transition from * applies in any state, and its condition asks
// for Moving set and Win not set.
constexpr const char* kClips = R"(<Animations start="Idle">
  <Clip name="Idle" length="1" loop="true"><Track node="head" y="0:0 0.5:10 1:0"/></Clip>
  <Clip name="Walk" length="1" loop="true" speedBy="MoveSpeed">
    <Track node="head" x="0:20"/>
    <Event time="0" call="Note step"/>
  </Clip>
  <Clip name="Peck" length="0.5">
    <Track node="head" rotation="0:0 0.5:40:InQuad" scale="0:3" scaleX="0:0.5" alpha="0:0.5" color="0:#ff0000"/>
    <Track node="spark" active="0.25:true" sprite="0:Art/Kit/Star"/>
    <Event time="0.5" call="Note end"/>
  </Clip>
  <Clip name="slow peck" copy="Peck" length="1"/>
  <Transition from="Idle, Walk" to="Peck" trigger="Attack"/>
  <Transition from="Peck" to="Idle" atEnd="true"/>
  <Transition from="*" to="Walk" when="Moving !Win" blend="0.1"/>
</Animations>)";

class Listener : public Component {
public:
    // Makes Note callable by name, so that an event with the call "Note step" reaches it with the
    // text "step".
    void Describe(Fields& fields) override { GF_HANDLER(fields, Note); }
    void Note(const std::string& text) { notes += text + ";"; }

    std::string notes;
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        Assets::AddText(AssetKind::Xml, "Test/Clips", kClips);
        // The listener sits on the parent of the animator's node, so events have to find handlers
        // further up.
        const Ref<Node> owner = Node::Create("owner");
        mListener = owner->AddComponent<Listener>();
        const Ref<Node> rig = Node::Create("rig", owner);
        // The head lies two levels below the rig, though the tracks name it without a path.
        mHead = Node::Create("head", Node::Create("neck", rig));
        mHead->AddComponent<Image>();
        mHead->SetLocalPosition(Vec2(100, 200));
        // Unequal and partly negative, so that a scale which replaced the rest pose instead of
        // multiplying it would show.
        mHead->SetLocalScale({-2, 2, 1});
        mSpark = Node::Create("spark", rig)->AddComponent<Image>();
        mSpark->SetActive(false);
        mAnimator = rig->AddComponent<Animator>();
        Fields::Of(*mAnimator).Find("clips")->As<std::string>() = "Test/Clips";
    }

    Ref<Listener> mListener;
    Ref<Node> mHead;
    Ref<Image> mSpark;
    Ref<Animator> mAnimator;
};

TEST_F(AnimatorTest, KeysApplyToTheRestPoseAndUnkeyedChannelsReturnToIt) {
    // Fifteen frames are 0.25 s, half way to the key of 10 at 0.5 s: 200 + 5.
    StepFrames(15);
    EXPECT_NEAR(mHead->LocalPosition().y, 205, 0.01);

    mAnimator->SetTrigger("Attack");
    // The spark's key lies at 0.25 s, so it is still off after 14 frames and on after the
    // fifteenth.
    StepFrames(14);
    EXPECT_FALSE(mSpark->GetNode().IsActive());
    StepFrames(1);
    EXPECT_TRUE(mSpark->GetNode().IsActive());
    EXPECT_EQ(mSpark->GetSprite().Name(), "Star");
    EXPECT_EQ(mHead->LocalPosition().y, 200);
    // InQuad at half time gives a quarter of 40. For the scale, x is -2 * 3 * 0.5 = -3 and y is 2
    // * 3 = 6.
    EXPECT_NEAR(mHead->Rotation(), 10, 0.01);
    EXPECT_EQ(mHead->LocalScale(), Vec3(-3, 6, 1));
    EXPECT_EQ(mHead->GetComponent<Image>()->GetColor(), (Color{1, 0, 0, 0.5f}));

    // Frame 31 lies past the clip's 0.5 s, so Idle has taken over. What Peck alone had keyed
    // returns to rest, and the event at the very end was still called once.
    StepFrames(16);
    EXPECT_EQ(mAnimator->StateName(), "Idle");
    EXPECT_EQ(mHead->Rotation(), 0);
    EXPECT_EQ(mHead->LocalScale(), Vec3(-2, 2, 1));
    EXPECT_EQ(mHead->GetComponent<Image>()->GetColor(), kWhite);
    EXPECT_FALSE(mSpark->GetNode().IsActive());
    EXPECT_FALSE(mSpark->GetSprite());
    EXPECT_EQ(mListener->notes, "end;");
}

TEST_F(AnimatorTest, WhatCodeWritesBecomesTheRestPose) {
    StepFrames(10);
    // Written in the middle of a clip. After 30 frames in all, Idle stands at its peak of 10, and
    // -50 + 10 gives -40.
    mHead->SetLocalPosition(Vec2(0, -50));
    StepFrames(20);
    EXPECT_NEAR(mHead->LocalPosition().y, -40, 0.01);
}

TEST_F(AnimatorTest, TriggersWaitUntilUsedOrReset) {
    mAnimator->SetTrigger("Attack");
    mAnimator->SetTrigger("Unknown");
    StepFrames(5);
    // No transition leaves Peck on this trigger, so it waits until the clip ends after 30 frames
    // and then starts Peck anew. At most 5 of 35 frames are left for the second pass, 5 / 30 of
    // its length.
    mAnimator->SetTrigger("Attack");
    StepFrames(30);
    EXPECT_EQ(mAnimator->StateName(), "Peck");
    EXPECT_LT(mAnimator->NormalizedTime(), 0.2f);

    mAnimator->SetTrigger("Attack");
    mAnimator->ResetTrigger("Attack");
    StepFrames(35);
    EXPECT_EQ(mAnimator->StateName(), "Idle");
}

TEST_F(AnimatorTest, FlagsBlendIntoALoopWhoseTimeKeepsGrowing) {
    mAnimator->SetFlag("Moving", true);
    // Win blocks the transition although Moving is set.
    mAnimator->SetFlag("Win", true);
    StepFrames(30);
    EXPECT_EQ(mAnimator->StateName(), "Idle");

    mAnimator->SetFlag("Win", false);
    mAnimator->SetNumber("MoveSpeed", 2);
    // The blend takes 0.1 s, or six frames, so three are half of it: x has gained 10 of 20, and y
    // keeps 5 of the 10 that Idle held when the blend began.
    StepFrames(3);
    EXPECT_NEAR(glm::distance(mHead->AnchoredPosition(), Vec2(110, 205)), 0, 0.01);
    StepFrames(72);
    // 75 frames at double speed are 2.5 s of a clip lasting 1 s. The time counts passes without
    // wrapping, and each of the three passes begun has called step.
    EXPECT_NEAR(mAnimator->NormalizedTime(), 2.5, 0.001);
    EXPECT_EQ(mListener->notes, "step;step;step;");

    mAnimator->SetEnabled(false);
    StepFrames(10);
    EXPECT_NEAR(mAnimator->NormalizedTime(), 2.5, 0.001);
}

TEST_F(AnimatorTest, QueuedClipsFollowAndOnlyWholePassesComplete) {
    std::string completed;
    mAnimator->Completed().Add([&](const std::string& clip) { completed += clip + ";"; });
    mAnimator->Play("Walk");
    mAnimator->Queue("slow peck", Repeat::AsAuthored, 0.25f);
    mAnimator->Queue("Idle", Repeat::Once);
    // Walk gives way after 0.25 s, or 15 frames, and slow peck needs 60 more, so nothing is
    // complete before frame 75. Walk was cut short and is never reported, while Idle ends because
    // it was queued to run once.
    StepFrames(74);
    EXPECT_EQ(completed, "");
    StepFrames(200);
    EXPECT_EQ(completed, "slow peck;Idle;");
    EXPECT_EQ(mListener->notes, "step;end;");
}

TEST_F(AnimatorTest, HidingRewindsUnlessCodePickedTheClip) {
    // The five frames let the trigger take effect before the node is hidden.
    const auto hideAndShow = [this] {
        StepFrames(5);
        mAnimator->SetActive(false);
        mAnimator->SetActive(true);
    };
    mAnimator->SetTrigger("Attack");
    hideAndShow();
    EXPECT_EQ(mAnimator->StateName(), "Idle");
    mAnimator->Play("Walk");
    hideAndShow();
    EXPECT_EQ(mAnimator->StateName(), "Walk");
}

TEST_F(AnimatorTest, SamplePosesWithoutEventsAndProblemsNameWhatIsMissing) {
    mAnimator->Sample("slow peck", 1);
    EXPECT_EQ(mHead->Rotation(), 40);
    EXPECT_EQ(mListener->notes, "");
    EXPECT_TRUE(mAnimator->Problems().empty());

    // Several clips move the head, yet its absence must be reported as a single problem.
    mHead->Destroy();
    StepFrames(2);
    ASSERT_EQ(mAnimator->Problems().size(), 1u);
    EXPECT_NE(mAnimator->Problems()[0].find("'head'"), std::string::npos);
}

TEST_F(AnimatorTest, AMalformedFileIsReportedWithItsLine) {
    for (const std::string line : {
             R"(<Clip name="a"/>)",
             R"(<Clip name="b" lenght="1"/>)",
             R"(<Clip name="b" copy="c"/>)",
             R"(<Clip name="b"><Track x="0:1 1"/></Clip>)",
             R"(<Clip name="b"><Track x="1:1 0:2"/></Clip>)",
             R"(<Clip name="b"><Track x="0:1:Wobbly"/></Clip>)",
             R"(<Clip name="b"><Track x=""/></Clip>)",
             R"(<Clip name="b"><Track sprite="0:No/Such"/></Clip>)",
             R"(<Clip name="b" length="1"><Event time="2" call="Late"/></Clip>)",
             R"(<Transition from="a" to="c"/>)",
             R"(<Clip name="b" <)",
         }) {
        Assets::AddText(AssetKind::Xml, "Test/Broken", "<Animations>\n<Clip name=\"a\"/>\n" + line + "\n</Animations>");
        try {
            Animator::CheckClips("Test/Broken");
            // Reached if the file was accepted. FAIL returns from the test, so later samples are
            // not tried.
            FAIL() << line;
        } catch (const AssetError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("Test/Broken.xml:3: ")) << error.what();
        }
    }
}

}  // namespace
}  // namespace gf
