/*
 * Starts tweens, steps a fixed number of frames and compares the node's place and a string of
 * marks with what should have come by then. Sixty frames make a second, so the frame counts are
 * times: 75 frames are 1.25 s. A noted callback adds its letter to the string, which thus shows
 * the order, the number and the absence of calls.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace gf {
namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return mNode->LocalPosition().x; }
    // Linear, so that a place on the way is in proportion to the time.
    Tween MoveX(float to, float seconds) const { return Tween::LocalMoveX(mNode, to, seconds).SetEase(Ease::Linear); }
    auto Note(char mark) {
        return [this, mark] { mNotes += mark; };
    }

    Ref<Node> mNode = Node::Create("moved");
    std::string mNotes;
};

TEST(EaseTest, CurvesHaveTheirKnownValuesAndNoJumps) {
    const std::tuple<Ease, float, float> known[] = {
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutSine, 0.25f, 0.1464f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::InBack, 0.5f, -0.0877f},     {Ease::OutBounce, 0.5f, 0.7656f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::Step, 0.99f, 0}};
    for (const auto& [ease, t, value] : known) EXPECT_NEAR(Eased(ease, t), value, 1e-3) << EnumName(ease);

    // Goes by the enumerators' numbers, so Step has to stay behind the curves meant to be checked;
    // it jumps by nature and is left out.
    for (Ease ease = Ease::Linear; ease != Ease::Step; ease = static_cast<Ease>(static_cast<int>(ease) + 1)) {
        for (float t = 0; t < 1; t += 0.001f)
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.02) << EnumName(ease);
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLandsExactly) {
    const Tween tween = MoveX(0.3f, 0.1f).SetDelay(0.1f).OnComplete(Note('a')).OnComplete(Note('b'));
    Tween::LocalMoveY(mNode, 7, 0.15f);
    StepFrames(3);
    // Set in the middle of the six frames of delay. Six frames later the move has done three of
    // its own six, so x is halfway from 100.3 to 0.3.
    mNode->SetLocalPosition(Vec2(100.3f, 0));
    StepFrames(6);
    EXPECT_NEAR(X(), 50.3f, 0.01);
    StepFrames(3);
    EXPECT_EQ(mNode->LocalPosition(), Vec3(0.3f, 7, 0));
    // The second OnComplete replaced the first.
    EXPECT_EQ(mNotes, "b");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsGoOnAsTheirTypeSays) {
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 2.5f, 10}, {LoopType::Yoyo, 7.5f, 0}, {LoopType::Incremental, 12.5f, 20}};
    for (const auto& [type, inSecondPass, atEnd] : cases) {
        mNode->SetLocalPosition(Vec2());
        MoveX(10, 1).SetLoops(2, type);
        StepFrames(75);
        // At 1.25 s a quarter of the second pass is done: 2.5 from the start again, 10 - 2.5 on
        // the way back, or 10 + 2.5 going on.
        EXPECT_NEAR(X(), inSecondPass, 0.01);
        StepFrames(60);
        EXPECT_EQ(X(), atEnd);
    }
}

TEST_F(TweenTest, SequenceRunsMembersAndCallbacksInOrder) {
    Tween::Sequence(mNode)
        .AppendCallback(Note('a'))
        .Append(MoveX(10, 0.5f).OnComplete(Note('b')))
        .Join(Tween::Scale(mNode, 2.0f, 1))
        .AppendInterval(0.5f)
        .AppendCallback(Note('c'))
        .Append(MoveX(20, 0.5f))
        .OnComplete(Note('d'));
    // The joined scaling lasts until 1 s and the interval begins after it, so 'c' is due at 1.5 s,
    // which is frame 90.
    StepFrames(89);
    EXPECT_EQ(mNotes, "ab");
    EXPECT_EQ(mNode->LocalScale(), Vec3(2));
    StepFrames(16);
    EXPECT_NEAR(X(), 15, 0.01);
    StepFrames(15);
    EXPECT_EQ(mNotes, "abcd");
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, LoopedSequencesRestartOrRunBackwards) {
    const auto build = [this] {
        mNode->SetLocalPosition(Vec2());
        mNotes.clear();
        return Tween::Sequence(mNode).Append(MoveX(10, 0.5f)).AppendCallback(Note('a')).Append(MoveX(30, 0.5f));
    };
    const Tween endless = build().SetLoops(Tween::kForever);
    StepFrames(135);
    EXPECT_NEAR(X(), 5, 0.01);
    EXPECT_EQ(mNotes, "aa");
    // Whatever this leaves in the position and the marks is reset by the next build.
    endless.Kill(true);

    build().SetLoops(2, LoopType::Yoyo);
    StepFrames(75);
    // A quarter of a second into the way back, the second move is halfway from 30 to 10.
    EXPECT_NEAR(X(), 20, 0.01);
    StepFrames(50);
    EXPECT_EQ(X(), 0);
    // The callback is passed over on the way back.
    EXPECT_EQ(mNotes, "a");
}

TEST_F(TweenTest, KillCompletesOnlyWhenAsked) {
    MoveX(10, 1).OnComplete(Note('x')).Kill();
    const Tween sequence = Tween::Sequence(mNode).Append(MoveX(5, 1)).AppendCallback(Note('a')).OnComplete(Note('b'));
    sequence.Pause();
    StepFrames(90);
    EXPECT_EQ(X(), 0);
    sequence.Kill(true);
    // The second call finds the sequence gone and must not repeat the marks.
    sequence.Kill(true);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(mNotes, "ab");
}

TEST_F(TweenTest, CallbacksMayKillStartAndThrow) {
    Tween sequence = Tween::Sequence(mNode);
    sequence.AppendCallback([] { throw std::runtime_error("broken"); })
        .AppendCallback([&] {
            // The sequence ends itself from within its own callback, so neither 'x' nor 'y' may
            // follow. The hundred tweens started next make the set of tweens grow while this
            // callback is still running.
            sequence.Kill();
            for (int i = 0; i < 100; ++i) Tween::Delay(mNode, 0, [] {});
            Tween::Delay(mNode, 0, Note('a'));
        })
        .AppendCallback(Note('x'))
        .OnComplete(Note('y'));
    StepFrames(2);
    EXPECT_EQ(mNotes, "a");
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetButRunsWhileItIsHidden) {
    const Ref<Image> image = Node::Create("doomed")->AddComponent<Image>();
    Tween::Fade(image, 0, 0.5f).OnComplete(Note('x'));
    Tween::Sequence(mNode).Append(Tween::Fade(image, 0.5f, 0.5f).OnComplete(Note('y'))).AppendCallback(Note('a'));
    mNode->SetActive(false);
    StepFrames(5);
    image->GetNode().Destroy();
    StepFrames(20);
    // The image's own tween and the sequence's member have ended without their callbacks. The
    // sequence still keeps the member's half second, so 'a' is due at frame 30 and not yet at 25.
    EXPECT_EQ(mNotes, "");
    StepFrames(10);
    EXPECT_EQ(mNotes, "a");
    EXPECT_FALSE(Tween::Fade(image, 1, 1).IsActive());
}

TEST_F(TweenTest, AtTimeScaleZeroOnlyRealTimeAndZeroDurationsComplete) {
    Time::SetScale(0);
    Tween::Delay(mNode, 0.1f, Note('x'));
    Tween::Delay(mNode, 0.1f, Note('b')).SetRealTime();
    MoveX(4, 0).OnComplete(Note('a'));
    // Ten frames are a sixth of a second of real time, enough for 'b', while 'x' gets none of it.
    StepFrames(10);
    EXPECT_EQ(mNotes, "ab");
    EXPECT_EQ(X(), 4);
}

TEST_F(TweenTest, ClosedPathRoundsItsPointsAndComesBack) {
    mNode->SetLocalPosition(Vec2(-4, 0));
    Tween::LocalPath(mNode, {{-4, 0, 0}, {0, 4, 0}, {4, 0, 0}, {0, -4, 0}, {-4, 0, 0}}, 2, true).SetEase(Ease::Linear);
    StepFrames(15);
    // A straight line would pass (-2, 2). The curve bulges to (-2.5, 2.5), as a Catmull-Rom spline
    // does when (0, -4) counts as the point before the start: x = (9 * -4 - 4) / 16 = -2.5.
    EXPECT_NEAR(glm::distance(mNode->LocalPosition(), Vec3(-2.5f, 2.5f, 0)), 0, 0.02);
    StepFrames(45);
    EXPECT_NEAR(X(), 4, 0.01);
    StepFrames(60);
    EXPECT_EQ(mNode->LocalPosition(), Vec3(-4, 0, 0));
}

}  // namespace
}  // namespace gf
