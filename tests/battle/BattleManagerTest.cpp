/*
 * Tests how a fight is decided, slowed, handed over to the next round and framed by the camera,
 * without the screen around it. Each test starts from a running fight, changes units directly,
 * steps time and then reads the battle's state. A knock-out is made by setting mIsDead, which the
 * battle notices only as frames are stepped.
 */
#include "combat/FightTest.h"
#include "engine/render/Camera.h"

namespace gf::Brav::Combat {
namespace {

class BattleManagerTest : public FightTest {
protected:
    BattleManagerTest() { StartFight(); }

    // Hands over to the next round, and answers the rooster that comes back.
    static UnitEntity* NextRound() {
        Director().RevertBattle();
        StepSeconds(0.2f);
        const std::vector<UnitEntity*> units = Battle().AllUnits();
        // Null stands for an empty field as well as for more than one rooster, so callers must
        // check it before use.
        return units.size() == 1 ? units.front() : nullptr;
    }
};

TEST_F(BattleManagerTest, TheFinishIsSlowedForOneRealSecond) {
    mSelf->mIsDead = true;
    StepSeconds(0.9f);
    EXPECT_EQ(mResults, std::vector{false});
    EXPECT_EQ(Battle().mGameStatus, BattleStatus::GameOver);
    EXPECT_EQ(Time::Scale(), 0.2f);
    StepSeconds(0.2f);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleManagerTest, TheWinnerReturnsWithItsShareOfHp) {
    const int fullHp = static_cast<int>(Rooster()->GetRealData()->hp);
    Set(mEnemy, AttributeType::Hp, kHp / 4);
    mSelf->mIsDead = true;
    StepFrames(2);
    const UnitEntity* survivor = NextRound();
    ASSERT_NE(survivor, nullptr);
    EXPECT_FALSE(survivor->IsSelfTeam());
    EXPECT_EQ(Get(survivor, AttributeType::Hp), fullHp / 4);
    // Only about a quarter of a second has passed since the knock-out, so the hand-over itself
    // must have ended the slow motion.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleManagerTest, ADoubleKnockOutIsDecidedOnceAndTheCreditedRoosterReturns) {
    for (UnitEntity* unit : {mSelf, mEnemy}) Set(unit, AttributeType::Hp, 0), unit->mIsDead = true;
    StepFrames(2);
    ASSERT_EQ(mResults.size(), 1u);
    const UnitEntity* survivor = NextRound();
    ASSERT_NE(survivor, nullptr);
    // Which side wins is left open; the returning rooster must merely agree with the one result
    // reported.
    EXPECT_EQ(survivor->IsSelfTeam(), mResults.front());
    EXPECT_EQ(Get(survivor, AttributeType::Hp), 0);
}

TEST_F(BattleManagerTest, SwappingThePlayersRoosterLeavesTheFightRunning) {
    BehaviorOf(*mSelf).Attack(AttackType::HeavyAttack);
    StepFrames(5);
    Director().UpdateMyCock(Rooster(1502));
    Director().UpdateMyCock(Rooster(1503));
    StepSeconds(2);
    EXPECT_TRUE(mResults.empty());
    EXPECT_TRUE(Battle().mIsRunning());
    ASSERT_EQ(Battle().mSelfTeamList.size(), 1u);
    EXPECT_EQ(ViewOf(*Battle().mPlayerUnit)->mSID, 1503);
    // The opponent must aim at the newest rooster, not at one that was taken off the field.
    EXPECT_EQ(mEnemy->Target(), Battle().mPlayerUnit);
}

TEST_F(BattleManagerTest, AnEmptyFieldAnswersDefaultsAndRefusesBadRecords) {
    Director().CreateMyCock(Rooster());
    Director().PreBattle();
    EXPECT_FALSE(Director().CreateMyCock(nullptr));
    EXPECT_FALSE(Director().CreateEnemyCock(Rooster(7)));
    StepFrames(2);
    Director().ReleaseSkill();
    EXPECT_EQ(Battle().mBattleRoot->ChildCount(), 0);
    EXPECT_EQ(Director().GetSkillCoolDown(), 0);
    EXPECT_EQ(Director().GetSkillTotalCoolDown(), 100);
}

TEST_F(BattleManagerTest, TheCameraFramesBothRoostersWhileTheBattleRuns) {
    const Ref<Camera> camera = Camera::Main();
    MoveTo(mSelf, -4), MoveTo(mEnemy, 8);
    Director().PauseBattle();
    StepSeconds(1);
    EXPECT_EQ(camera->ViewSize(), 9.6f);
    Director().ResumeBattle();
    StepSeconds(2);
    EXPECT_NEAR(camera->GetNode().WorldPosition().x, 2, 0.001f);
    // The roosters stand 12 apart with their middle at 2. With 4 added, half of 16 is 8, and 8 *
    // 1920 / 1080 is about 14.22.
    EXPECT_NEAR(camera->ViewSize(), (12 + 4) * 0.5f * 1920 / 1080, 0.001f);
}

}  // namespace
}  // namespace gf::Brav::Combat
