/*
 * Pins down the order and lifetime rules of the entity tree: when timers fire, what becomes of a
 * wait whose entity is gone, and what a teardown may do to its relatives. Probe makes executions
 * and teardowns countable, and Tick drives the tree directly with chosen time steps. Further tests
 * cover components and event handlers. The last group runs action lists inside a buff and watches
 * the enemy's HP and the list's own lifetime.
 */
#include "combat/FightTest.h"
#include "combat/engine/actions/BasicActions.h"
#include "combat/engine/actions/EventExecution.h"
#include "combat/engine/core/MasterEntity.h"
#include "combat/engine/units/EventComponent.h"

namespace gf::Brav::Combat {
namespace {

using EntityTest = FightTest;

class Probe : public ExecutionEntity {
public:
    // `resumed` is taken by value, so the suspended coroutine holds a copy of the pointer. Its use
    // count therefore tells whether the coroutine still exists.
    Task Await(Task task, std::shared_ptr<int> resumed) {
        co_await task;
        ++*resumed;
        EndExecute();
    }

    std::function<void()> onDestroy;
    int destroyed = 0, executed = 0;

private:
    void Executing() override { ++executed; }
    void OnDestroy() override {
        ++destroyed;
        // Runs before the base class's part of the teardown, so the test's code acts in the middle
        // of it.
        if (onDestroy) onDestroy();
        ExecutionEntity::OnDestroy();
    }
};

void Tick(float dt, int times = 1) {
    while (times-- > 0) MasterEntity::Instance->Update(dt);
}

TEST_F(EntityTest, ATimerFiresOnceMoreThanItsLoopCountAndDropsExcessTime) {
    std::vector<int> firedAt;
    int tick = 0;
    Entity::Create<Probe>().StartScheduler([&] { firedAt.push_back(tick); }, 1, 2);
    for (tick = 1; tick <= 15; ++tick) Tick(0.4f);
    // A loop count of 2 gives three firings. Steps of 0.4 reach 1.2 at the third tick, and the
    // extra 0.2 is dropped. If it were kept, the second firing would come at tick 5 instead of 6.
    EXPECT_EQ(firedAt, (std::vector{3, 6, 9}));
}

TEST_F(EntityTest, ARemovedTimerStillFiresInThatPassButOneOfADestroyedEntityDoesNot) {
    auto& probe = Entity::Create<Probe>();
    std::string fired;
    std::int64_t second = 0;
    // `second` is captured by reference because its id exists only after the next line.
    probe.StartSchedulerOnce([&] { probe.RemoveScheduler(second); }, 0);
    second = probe.StartSchedulerOnce([&] { fired += 'b'; }, 0);
    // An exception in one timer is recorded as a fault and must not keep the later ones from
    // firing.
    probe.StartSchedulerOnce([] { throw std::runtime_error("boom"); }, 0);
    probe.StartSchedulerOnce([&] { fired += 'd', Entity::Destroy(&probe); }, 0);
    probe.StartSchedulerOnce([&] { fired += 'e'; }, 0);
    Tick(0);
    EXPECT_EQ(fired, "bd");
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(EntityTest, TheNewestEntityTicksFirstAndOneMadeMeanwhileWaits) {
    std::string order;
    Entity::Create<Probe>().StartSchedulerOnce([&] { order += 'a'; }, 0);
    const auto second = [&] {
        order += 'b';
        // Created during the pass, so it has to wait for the next Tick even though its delay is 0.
        Entity::Create<Probe>().StartSchedulerOnce([&] { order += 'c'; }, 0);
    };
    Entity::Create<Probe>().StartSchedulerOnce(second, 0);
    Tick(0);
    EXPECT_EQ(order, "ba");
    Tick(0);
    EXPECT_EQ(order, "bac");
}

TEST_F(EntityTest, AWaitOnADestroyedEntityNeverResumesAndIsFreedWithTheFight) {
    auto& probe = Entity::Create<Probe>();
    const EntityRef<Probe> outside = &probe;
    const auto resumed = std::make_shared<int>();
    probe.Await(probe.WaitAsync(1), resumed);
    Entity::Destroy(&probe);
    Tick(1, 3);
    EXPECT_EQ(*resumed, 0);
    EXPECT_FALSE(outside);
    // One pointer is held here and the other by the coroutine, which is still suspended on the
    // dead entity.
    EXPECT_EQ(resumed.use_count(), 2);

    Battle().ResetBattle();
    StepFrames();
    // The reset frees the suspended coroutine and its copy of the pointer with it.
    EXPECT_EQ(resumed.use_count(), 1);
    // A reference to a destroyed entity tests as false and throws when it is used.
    EXPECT_THROW(outside->EndExecute(), std::logic_error);
}

TEST_F(EntityTest, AWaiterResumesInsideTheTeardownAndCannotDestroyItsEntityTwice) {
    auto& skill = Entity::Create<Probe>();
    auto& action = Entity::Create<Probe>();
    const auto resumed = std::make_shared<int>();
    skill.BeginExecute();
    // The skill waits for the action. Ending the action inside the skill's teardown resumes Await
    // at once, which calls EndExecute on the skill already being destroyed. That second attempt
    // must be ignored.
    skill.Await(action.BeginExecute(), resumed);
    skill.onDestroy = [&] {
        action.EndExecute();
        EXPECT_EQ(*resumed, 1);
    };
    Entity::Destroy(&skill);
    Tick(0);
    EXPECT_EQ(skill.destroyed, 1);
    // The action had begun but was ended before its first tick, so it never executed.
    EXPECT_EQ(action.executed, 0);
}

TEST_F(EntityTest, AChildsTeardownMayDestroyAndAddSiblings) {
    auto& parent = Entity::Create<Probe>();
    auto& first = parent.CreateChild<Probe>();
    Probe* late = nullptr;
    // Destroys one sibling and adds another while the parent is taking its children down. The
    // first must not be destroyed twice, and the late one must not be missed.
    parent.CreateChild<Probe>().onDestroy = [&] {
        Entity::Destroy(&first);
        late = &parent.CreateChild<Probe>();
    };
    Entity::Destroy(&parent);
    EXPECT_EQ(first.destroyed, 1);
    EXPECT_TRUE(late->IsDisposed);
    EXPECT_TRUE(parent.Children().empty());
}

TEST_F(EntityTest, TheBattleCanBeResetFromInsideItsOwnTick) {
    StartFight();
    // The timer whose callback is running belongs to the very tree that the reset tears down.
    Entity::Create<Probe>().StartSchedulerOnce([] { Director().PreBattle(); }, 0);
    StepFrames(2);
    EXPECT_EQ(Battle().mBattleRoot->ChildCount(), 0);
    EXPECT_EQ(Battle().mGameStatus, BattleStatus::None);
}

TEST_F(EntityTest, ComponentsAreUniqueByClassAndFoundByTheirBase) {
    auto& probe = Entity::Create<Probe>();
    auto& added = probe.AddComponent<CustomBehaviorComponent>();
    // A lookup by base class finds the derived component, while the uniqueness check below goes by
    // the class added.
    EXPECT_EQ(probe.GetComponent<BehaviorComponent>(), &added);
    EXPECT_THROW(probe.AddComponent<CustomBehaviorComponent>(), std::logic_error);
    probe.RemoveComponent<CustomBehaviorComponent>();
    EXPECT_EQ(probe.GetComponent<BehaviorComponent>(), nullptr);
    EXPECT_THROW(probe.RemoveComponent<CustomBehaviorComponent>(), std::logic_error);
}

TEST(EventComponentTest, CallsEachHandlerStillRegisteredOnceFromLastToFirst) {
    struct Handler final : IEventHandler {
        void EventHandler(EventTriggerType) override { act(); }
        std::function<void()> act;
    } a, b, c, d;
    constexpr auto kEvent = EventTriggerType::PostGiveAttack;
    EventComponent events;
    std::string order;
    a.act = [&] { order += 'a'; };
    b.act = [&] { order += 'b'; };
    c.act = [&] { order += 'c'; };
    d.act = [&] { order += 'd', events.RemoveAllListener(a), events.RemoveListener(kEvent, c); };
    for (Handler* handler : {&a, &b, &c, &d, &b}) events.AddListener(kEvent, *handler);
    events.TriggerEvent(kEvent);
    // Without the second AddListener of b the list is a, b, c, d, and adding b again neither moves
    // it nor makes it run twice. Run from the back, d removes a and c before their turn, which
    // leaves b.
    EXPECT_EQ(order, "db");
}

class ActionListTest : public FightTest {
protected:
    // Runs the steps as the player's rooster's buff. HIT is a blow of 10 on the enemy.
    EntityRef<Entity> Run(std::string steps) {
        StartFight();
        // Replaces the first HIT only, so a list can contain one.
        if (const size_t at = steps.find("HIT"); at != steps.npos) {
            steps.replace(
                at, 3,
                R"(<Action_CockRangeDamage mDamage="10" mDamageRange="99" mDamageCheckDelay="0" mWaitEnd="false"><mExcutorUnit mReason="Buff"/></Action_CockRangeDamage>)");
        }
        const auto data = RecordFrom<BuffDataObject>("<BuffDataObject><EventDataList><Item><ActionList>" + steps +
                                                     "</ActionList></Item></EventDataList></BuffDataObject>");
        // A duration of 0 sets no end here: the looping test below has to destroy the buff itself.
        mBuff = &mSelf->AddTimedBuff(data, *mSelf, 0);
        return mBuff->Children().at(0);
    }

    BuffAbilityEntity* mBuff = nullptr;
};

TEST_F(ActionListTest, ALoopWithADelayRepeatsUntilItsBuffEnds) {
    const auto list = Run(R"(<ActionTag Tag="top"/>HIT<ActionDelayTime DelayTime="1"/><ActionGotoTag Tag="top"/>)");
    // Blows at 0, 1 and 2 s make 30.
    ASSERT_TRUE(StepUntil([&] { return HpLost(mEnemy) == 30; }));
    Entity::Destroy(mBuff);
    StepSeconds(3);
    EXPECT_EQ(HpLost(mEnemy), 30);
    EXPECT_FALSE(list);
}

TEST_F(ActionListTest, ALoopThatNeverWaitsIsEnded) {
    // HIT does not wait for its end either, so this loop never gives control back by itself. It
    // has to be cut off with one fault instead of hanging the test.
    const auto list = Run(R"(<ActionTag Tag="top"/>HIT<ActionGotoTag Tag="top"/>)");
    StepFrames(2);
    EXPECT_FALSE(list);
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(ActionListTest, AJumpToNowhereIsSkipped) {
    const auto list = Run(R"(<ActionGotoTag Tag="lost"/>HIT)");
    StepFrames(3);
    // The message says that the jump to the tag failed. The list then goes on with the next step,
    // so the blow still lands.
    EXPECT_TRUE(Logged("跳转标签失败:lost"));
    EXPECT_EQ(HpLost(mEnemy), 10);
    EXPECT_FALSE(list);
}

TEST_F(ActionListTest, AStepWithoutAnExecutorEndsTheList) {
    // The step names no mExcutorUnit. Unlike a lost jump, this ends the list, and the blow behind
    // it never comes.
    const auto list = Run(R"(<Action_WaitTime/>HIT)");
    StepFrames(3);
    EXPECT_FALSE(list);
    EXPECT_EQ(HpLost(mEnemy), 0);
    EXPECT_EQ(TakeFaults().size(), 1u);
}

}  // namespace
}  // namespace gf::Brav::Combat
