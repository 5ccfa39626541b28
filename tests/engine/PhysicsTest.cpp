/*
 * Drives two fighters, two walls and a trigger box through fixed physics steps, then checks where
 * the bodies end up and what the trigger reported. The fixture sets the same scene for each test,
 * with fighters at x -3 and 3. Moves asked for through MovePosition take effect in Physics::Step,
 * so the tests queue moves first, step, and only then look.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace gf {
namespace {

constexpr float kBodyWidth = 2.1f;

class HitCounter : public Component {
public:
    void OnTriggerEnter(BoxCollider& other) override {
        // Names are appended, so the string shows both the number and the order of reports: "BB"
        // is two from B.
        hits += other.GetNode().Name();
        if (closesOnHit) SetActive(false);
    }

    std::string hits;
    bool closesOnHit = false;
};

class PhysicsTest : public EngineTest {
protected:
    static Ref<Node> Box(std::string name, std::string layer, float x, float width, Node* parent = nullptr) {
        const Ref<Node> node = Node::Create(std::move(name), parent);
        node->SetLayer(std::move(layer));
        node->SetLocalPosition(Vec2(x, 0));
        node->AddComponent<BoxCollider>()->SetSize({width, 2});
        return node;
    }

    static Ref<RigidBody> Fighter(const std::string& layer, float x) {
        return Box(layer, layer, x, kBodyWidth)->AddComponent<RigidBody>();
    }

    // Reaches 2.9 ahead of a fighter, and like a swapped-in model has no layer of its own.
    static Ref<HitCounter> Beak(RigidBody& fighter) {
        // The mirroring turns the beak's local centre of -1.65 into +1.65, so with half its width,
        // 1.25, it spans 0.4 to 2.9 ahead.
        const Ref<Node> mirror = Node::Create("model", &fighter.GetNode());
        mirror->SetLocalScale({-1, 1, 1});
        const Ref<Node> node = Box("beak", "", -1.65f, 2.5f, mirror);
        Fields::Of(*node->GetComponent<BoxCollider>()).Find("trigger")->As<bool>() = true;
        return node->AddComponent<HitCounter>();
    }

    static float X(const RigidBody* body) { return body->GetNode().WorldPosition().x; }
    static void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) Physics::Step(Time::kFixedDelta);
    }

    Ref<RigidBody> mLeft = Fighter("A", -3), mRight = Fighter("B", 3);
    // The inner faces lie at -10 and 10, as 10.5 - 0.5 = 10. A fighter of half width 1.05
    // therefore stops with its centre at 8.95.
    Ref<Node> mLeftWall = Box("wall", "Wall", -10.5f, 1), mRightWall = Box("wall", "Wall", 10.5f, 1);
};

TEST_F(PhysicsTest, AFreeMoveArrivesExactlyAtTheNextStepAndLeavesNoMomentum) {
    mLeft->MovePosition({0, 0});
    mLeft->MovePosition({-7.3f, 0.5f});
    // Nothing has moved before the step, and of the two moves asked for only the later one counts.
    EXPECT_EQ(X(mLeft), -3);
    Step(10);
    EXPECT_EQ(mLeft->GetNode().WorldPosition(), Vec3(-7.3f, 0.5f, 0));
    EXPECT_EQ(X(mRight), 3);
}

TEST_F(PhysicsTest, WallsStopMovesAndPositionWritesButNotTeleportsOrTheirOwnLayer) {
    Step();
    mLeft->MovePosition({-100, 0});
    mRight->GetNode().SetWorldPosition(Vec2(100, 0));
    Step();
    EXPECT_NEAR(X(mLeft), -10 + kBodyWidth / 2, 0.02);
    EXPECT_NEAR(X(mRight), 10 - kBodyWidth / 2, 0.02);

    mLeft->Teleport({-20, 0});
    mRight->GetNode().SetLayer("Wall");
    mRight->MovePosition({20, 0});
    Step();
    EXPECT_EQ(X(mLeft), -20);
    EXPECT_EQ(X(mRight), 20);
}

TEST_F(PhysicsTest, FightersNeverPassThroughEachOtherOrAWall) {
    Random random(7);
    float speeds[2] = {}, closest = kBodyWidth, farthest = 0;
    Step();
    for (int step = 0; step < 30'000; ++step) {
        for (const int side : {0, 1}) {
            RigidBody& body = side == 0 ? *mLeft : *mRight;
            constexpr float kFastest[] = {0.1f, 0.5f, 3, 15};
            // The fastest speed, 15 a step, exceeds the width of a fighter and of a wall, so
            // checking end positions alone would let bodies jump across. The index needs a Range
            // that excludes its upper bound.
            if (random.Range(0, 25) == 0) speeds[side] = random.Range(-1.0f, 1.0f) * kFastest[random.Range(0, 4)];
            const Vec2 target{X(&body) + speeds[side], 0};
            step % 2 == 0 ? body.MovePosition(target) : body.GetNode().SetWorldPosition(target);
        }
        Step();
        closest = std::min(closest, X(mRight) - X(mLeft));
        farthest = std::max({farthest, X(mRight), -X(mLeft)});
    }
    EXPECT_GT(closest, 1.8f);
    // It started at exactly this width, so a smaller value proves that the fighters did press
    // together.
    EXPECT_LT(closest, kBodyWidth);
    EXPECT_NEAR(farthest, 10 - kBodyWidth / 2, 0.2);
}

TEST_F(PhysicsTest, ABoxWidenedAgainstAnotherMakesRoomSideways) {
    const Ref<BoxCollider> box = mLeft->GetComponent<BoxCollider>();
    // The narrow box ends at 1.5 + 0.4 = 1.9, just short of B's face at 1.95. Widened, it reaches
    // 2.55 and overlaps by 0.6.
    box->SetSize({0.8f, 2});
    mLeft->MovePosition({1.5f, 0});
    Step();
    EXPECT_EQ(X(mLeft), 1.5f);
    box->SetSize({kBodyWidth, 2});
    Step(20);
    EXPECT_NEAR(X(mRight) - X(mLeft), kBodyWidth, 0.02);
    EXPECT_EQ(mLeft->GetNode().WorldPosition().y, 0);
}

TEST_F(PhysicsTest, ATriggerReportsOncePerOverlapAndAgainWhenSwitchedOn) {
    const Ref<HitCounter> beak = Beak(*mLeft);
    Step();
    EXPECT_EQ(beak->hits, "");
    mLeft->MovePosition({0, 0});
    Step(5);
    EXPECT_EQ(beak->hits, "B");

    beak->SetActive(false);
    beak->SetActive(true);
    // Switching on reports nothing by itself; the standing overlap is reported again by a later
    // step.
    EXPECT_EQ(beak->hits, "B");
    Step(5);
    EXPECT_EQ(beak->hits, "BB");
}

TEST_F(PhysicsTest, AListenerMaySwitchItsBoxOff) {
    const Ref<HitCounter> beak = Beak(*mLeft);
    beak->closesOnHit = true;
    // The post spans 1.75 to 2.25, within the beak's reach as B is, so a second name would show a
    // report after the switch-off.
    Box("post", "C", 2, 0.5f);
    mLeft->Teleport({0, 0});
    Step(2);
    EXPECT_EQ(beak->hits, "B");
}

}  // namespace
}  // namespace gf
