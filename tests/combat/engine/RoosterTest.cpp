#include "combat/FightTest.h"
#include "combat/engine/rooster/DamageRule.h"
#include "combat/engine/units/AttackComponent.h"
#include "combat/engine/view/FallNumCtrl.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/dialogs/DialogManager.h"

namespace gf::Brav::Combat {
namespace {

using enum AttributeType;

class RoosterTest : public FightTest {
protected:
    // Starts the fight before each test body, so mSelf and mEnemy can be used from its first line.
    RoosterTest() { StartFight(); }

    // Stands the two that far apart, beyond the width of a rooster.
    void SetGap(float gap) { MoveTo(mEnemy, X(mSelf) + 2.2f + gap); }
    static bool StepUntilFree(const UnitEntity* unit) {
        return StepUntil([unit] { return BehaviorOf(*unit).IsFree(); });
    }
};

TEST(DamageRuleTest, DefenseTakesOffAtMostHalf) {
    // The rows fit a cut that shrinks evenly from a half, for a very small blow, to nothing at 1.6
    // times the defense. For 100 against 100 that is 0.5 x (1 - 100 / 160) = 18.75 %, which leaves
    // 81 after rounding down. A defense of 0 takes nothing off.
    const struct {
        int raw, defense, dealt;
    } cases[] = {{100, 100, 81},  {100, 200, 65}, {100, 50, 100}, {160, 100, 160},
                 {159, 100, 158}, {1, 1000, 0},   {100, 0, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(DamageRule::AfterDefense(c.raw, c.defense), c.dealt) << c.raw << " " << c.defense;
}

TEST(DamageRuleTest, OnlyTheStrongerSideIsBoostedAndASmallLeadCountsLess) {
    // A lead of 25 % counts half, 1 + 0.25 / 2 = 1.125, while a ratio of 2.5 counts in full. A
    // ratio of 15 is capped at 10, and the weaker side stays at 1.
    EXPECT_FLOAT_EQ(DamageRule::BalanceFactor(2500, 2000), 1.125f);
    EXPECT_FLOAT_EQ(DamageRule::BalanceFactor(5000, 2000), 2.5f);
    EXPECT_FLOAT_EQ(DamageRule::BalanceFactor(30000, 2000), 10);
    EXPECT_FLOAT_EQ(DamageRule::BalanceFactor(2000, 2500), 1);
}

TEST_F(RoosterTest, SkillModifiersApplyBeforeTheCriticalMultiplier) {
    Set(mEnemy, DefenseBase, 100), Set(mEnemy, SkillResistAdd, 10), Set(mSelf, SkillDamageAdd, 20);
    Hit(mEnemy, 300, AttackType::SkillAttack);
    // 300 x 1.2 x 0.9 = 324. The bonus and the resistance multiply one after the other; adding
    // them up would give 330. The defense of 100 is too low to cut a blow of 300.
    EXPECT_EQ(HpLost(mEnemy), 324);

    Set(mSelf, CritProbabilityBase, 30), Set(mSelf, CritMultiplierBase, 50);
    // Just below the probability of 30 %, so the hit is critical: 324 x 1.5 = 486.
    Random::Game().Script({0.29});
    Hit(mEnemy, 300, AttackType::SkillAttack);
    EXPECT_EQ(HpLost(mEnemy), 324 + 486);

    // Both hits took 810 of 1000 HP, which is 81 per cent.
    EXPECT_EQ(ViewOf(*mEnemy)->mFallNumWidget->Number(), 81);
    const auto numbers = Director().GetNode().Find("Numbers")->GetComponentsInChildren<Text>();
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[1]->GetText(), "-486");
    EXPECT_NE(numbers[1]->GetColor(), numbers[0]->GetColor());
}

TEST_F(RoosterTest, ADodgedHitDoesNotInterrupt) {
    Set(mEnemy, MissPRAdd, 25);
    // With a dodge chance of 25 %, a roll of 0.24 dodges and one of exactly 0.25 does not.
    Random::Game().Script({0.24, 0.25});
    Hit(mEnemy, 100);
    EXPECT_TRUE(BehaviorOf(*mEnemy).IsFree());
    Hit(mEnemy, 100);
    EXPECT_EQ(HpLost(mEnemy), 100);
}

TEST_F(RoosterTest, EachAttackLandsOnceByContactFromWhereItsButtonAllowsIt) {
    const struct {
        AttackType kind;
        float range;
        AttributeType bonus;
    } cases[] = {{AttackType::NormalAttack, 1.5f, NormalAttackAdd},
                 {AttackType::HeavyAttack, 4, HeavyAttackDamageAdd},
                 {AttackType::JumpAttack, 3, JumpAttackDamageAdd}};
    for (const auto& [attacker, victim] : {std::pair{mSelf, mEnemy}, {mEnemy, mSelf}}) {
        Set(attacker, AttackPowerBase, 77);
        for (const auto& c : cases) {
            Set(attacker, c.bonus, 33);
            // From contact, from just inside the range and from clearly outside it. 77 x 1.33 =
            // 102.41, rounded down to 102.
            for (const auto& [gap, damage] : {std::pair{0.0f, 102}, {c.range - 0.05f, 102}, {c.range + 0.6f, 0}}) {
                // Refills the HP so that HpLost shows this one attack.
                Set(victim, Hp, kHp);
                // The player is moved first because SetGap measures from where it stands.
                MoveTo(mSelf, -3), SetGap(gap);
                BehaviorOf(*attacker).Attack(c.kind);
                ASSERT_TRUE(StepUntilFree(attacker) && StepUntilFree(victim));
                EXPECT_EQ(HpLost(victim), damage) << EnumName(c.kind) << " from " << gap;
                EXPECT_EQ(HpLost(attacker), 0);
            }
            Set(attacker, c.bonus, 0);
        }
        // The two change roles next, and an attacker that starts out hurt would fail the check
        // that it lost nothing.
        Set(victim, Hp, kHp);
    }
}

TEST_F(RoosterTest, ASwappedInModelStillHitsItsOpponentAndNotItself) {
    ViewOf(*mSelf)->ChangeMode(*Assets::LoadTemplate("Prefab/Cock/lazi"), 1);
    BehaviorOf(*mSelf).Attack(AttackType::NormalAttack);
    ASSERT_TRUE(StepUntilFree(mSelf));
    // From the starting distance the attack reaches nobody, so any loss here would have another
    // cause than contact.
    EXPECT_EQ(HpLost(mEnemy), 0);
    SetGap(1);
    BehaviorOf(*mSelf).Attack(AttackType::NormalAttack);
    ASSERT_TRUE(StepUntilFree(mSelf));
    EXPECT_EQ(HpLost(mEnemy), kAttack);
}

TEST_F(RoosterTest, AWalkStopsAtTheOpponentCanBeTurnedAndEndsAtTheWall) {
    Set(mSelf, MoveSpeedBase, 300);
    CustomBehaviorComponent& behavior = BehaviorOf(*mSelf);
    behavior.Move(100, 1, false);
    StepSeconds(1);
    // A MoveSpeed of 300 covers 3 units a second, here from -3 to 0.
    EXPECT_NEAR(X(mSelf), 0, 0.1f);
    StepSeconds(2);
    // The walk was aimed at 100 but stops just short of the opponent, who must not be pushed
    // along.
    EXPECT_NEAR(AIOf(*mSelf).mTargetDistX(), 0.07f, 0.04f);
    EXPECT_FLOAT_EQ(X(mEnemy), 3);

    const auto* walk = behavior.mCurMoveExecution;
    behavior.Move(-100, 1, false);
    // A new target turns the running walk around and does not start a second one.
    EXPECT_EQ(behavior.mCurMoveExecution, walk);
    StepSeconds(6);
    // The wall is at -10 and the rooster's centre stops half a body, 1.05, before it.
    EXPECT_NEAR(X(mSelf), -10 + 1.05f, 0.1f);

    behavior.Move(-8, 1, false);
    ASSERT_TRUE(StepUntil([&] { return !behavior.mCurMoveExecution; }));
    EXPECT_NEAR(X(mSelf), -8, 0.001f);
}

TEST_F(RoosterTest, AHitStopsTheGameForAnInstantAndCutsTheDefendersAttackShort) {
    SetGap(1);
    const float before = X(mEnemy);
    BehaviorOf(*mEnemy).Attack(AttackType::NormalAttack);
    StepFrames(3);
    Hit(mEnemy, 100);
    // Time nearly stands still on a hit and comes back shortly after. The limits are wide enough
    // for that slowed stretch.
    ASSERT_TRUE(StepUntil([] { return Time::Scale() == 0.01f; }, 0.2f));
    ASSERT_TRUE(StepUntil([] { return Time::Scale() == 1; }, 0.4f));
    ASSERT_TRUE(StepUntilFree(mEnemy));
    EXPECT_NEAR(X(mEnemy) - before, 0.65f, 0.12f);
    // The attack had begun three frames before the hit and must never land.
    EXPECT_EQ(HpLost(mSelf), 0);
}

TEST_F(RoosterTest, APauseEndsAHitStopButNoOtherSlowing) {
    // The first value is what the pause finds, the second what it must leave. Only 0.01, the hit
    // stop's own scale, is set back to 1. A full stop or another slowing belongs to someone else
    // and stays.
    for (const auto& [setMeanwhile, expected] : {std::pair{0.01f, 1.0f}, {0.0f, 0.0f}, {0.2f, 0.2f}}) {
        Hit(mEnemy, 10);
        ASSERT_TRUE(StepUntil([] { return Time::Scale() == 0.01f; }));
        Time::SetScale(setMeanwhile);
        Director().PauseBattle();
        EXPECT_EQ(Time::Scale(), expected);
        // Each round needs a running battle for its hit.
        Director().ResumeBattle();
    }
}

TEST_F(RoosterTest, BelowHalfHpTheRollsDecideFallingAndGettingUp) {
    int falls = 0;
    Director().OnHitFall = [&] { ++falls; };
    Set(mSelf, MomentumBase, 150), Set(mEnemy, MomentumBase, 50);
    // From 45 % to 40 %: falls up to (1 - 0.425) x 1.5 x 0.5 = 0.431, gets up up to 0.425 x 1.5 = 0.6375.
    Set(mEnemy, Hp, 450);
    // Just above the limit of 0.431, so the rooster keeps its feet.
    Random::Game().Script({0.44});
    Hit(mEnemy, 50);
    ASSERT_TRUE(StepUntilFree(mEnemy));
    EXPECT_EQ(falls, 0);

    Set(mEnemy, Hp, 450);
    // 0.43 makes it fall. Both rolls of 0.64 miss the limit of 0.6375 for getting up, and 0.63
    // meets it.
    Random::Game().Script({0.43, 0.64, 0.64, 0.63});
    Hit(mEnemy, 50);
    StepSeconds(3);
    EXPECT_TRUE(mEnemy->mIsFall);
    // A blow on a rooster that lies down costs nothing, which is why 400 HP are still there below.
    Hit(mEnemy, 50);
    ASSERT_TRUE(StepUntilFree(mEnemy));
    EXPECT_EQ(falls, 1);
    EXPECT_EQ(Get(mEnemy, Hp), 400);
    EXPECT_FALSE(mEnemy->mIsFall || mEnemy->mIsDead || ViewOf(*mEnemy)->mCurIsFall);
    // Rising gives a short immunity that is over half a second later.
    EXPECT_TRUE(mEnemy->mIsImmuneDamage());
    StepSeconds(0.5f);
    EXPECT_EQ(mEnemy->StatusCount(StatusType::ImmuneDamage), 0);
}

TEST_F(RoosterTest, AtZeroHpOnlyAChargeGetsARoosterUp) {
    Set(mEnemy, ImmuneFillNumBase, 2);
    // Each knockout uses up one of the two charges, so one is left after the first and none after
    // the second.
    for (int charges = 1; charges >= 0; --charges) {
        Hit(mEnemy, kHp);
        StepSeconds(4);
        EXPECT_FALSE(mEnemy->mIsFall);
        EXPECT_EQ(Get(mEnemy, ImmuneFillNum), charges);
    }
    // With no charge left, even this small hit ends the fight, so a charge gives back no more than
    // 10 HP.
    Hit(mEnemy, 10);
    StepSeconds(4);
    EXPECT_EQ(mResults, std::vector{true});
}

// The tutorial listens to these; the engine tells only the director.
TEST_F(RoosterTest, TheDirectorHearsOfEveryRiseButOnlyOfTheEnemysFalls) {
    int falls = 0, rises = 0;
    Director().OnHitFall = [&] { ++falls; };
    Director().OnStandUp = [&] { ++rises; };
    for (UnitEntity* unit : {mEnemy, mSelf}) {
        // One charge each makes sure that both rise again and the fight goes on for the second
        // round.
        Set(unit, ImmuneFillNumBase, 1);
        Hit(unit, kHp);
        StepSeconds(4);
        EXPECT_FALSE(unit->mIsFall);
    }
    EXPECT_EQ(falls, 1);
    EXPECT_EQ(rises, 2);
}

TEST_F(RoosterTest, AFollowUpHitInterruptsOnlyWhenItTakesTheLastHp) {
    // Leaves exactly 10 HP, so the next blow takes the last of them.
    Hit(mEnemy, kHp - 10, AttackType::AdditionalAttack);
    EXPECT_TRUE(BehaviorOf(*mEnemy).IsFree());
    Hit(mEnemy, 10, AttackType::AdditionalAttack);
    EXPECT_TRUE(StepUntil([&] { return mEnemy->mIsDead; }));
}

// Stands in for the screen, and hands its callback to the test.
class BattleRebornDialog : public BaseDialog {
public:
    void Answer(bool isReborn) {
        // The callback runs while the dialog still exists. The dialog is destroyed last, and
        // nothing may use it afterwards.
        GetParameter<std::function<void(bool)>>("Callback")(isReborn);
        DialogManager::Instance->DestroyDialog(this);
    }
};

class ReviveTest : public RoosterTest {
protected:
    ReviveTest() {
        Register<BattleRebornDialog>();
        Assets::AddText(AssetKind::Xml, Constant::BattleRebornDialog, "<BattleRebornDialog/>");
        Build("<Canvas><DialogManager/></Canvas>");
        // Leaves the player's one revive open, which these tests need for the offer to appear.
        Director().mIsSelfReborn = false;
    }

    // Returns null while no offer is shown. Being static and without parameters, it can be passed
    // to StepUntil as its condition.
    static BattleRebornDialog* Offer() {
        return dynamic_cast<BattleRebornDialog*>(
            DialogManager::Instance->FindDialog(Constant::BattleRebornDialog).Get());
    }
};

TEST_F(ReviveTest, ThePlayerIsOfferedOneReviveAtHalfHp) {
    Hit(mSelf, kHp);
    ASSERT_TRUE(StepUntil(Offer));
    EXPECT_EQ(Battle().mGameStatus, BattleStatus::Pasue);
    Offer()->Answer(true);
    StepSeconds(2);
    // Half of 1000 HP is 500. By now the immunity after rising has run out as well.
    EXPECT_EQ(Get(mSelf, Hp), kHp / 2);
    EXPECT_FALSE(mSelf->mIsFall || mSelf->mIsImmuneDamage());

    Hit(mSelf, kHp);
    // The revive is used up, so no offer appears within 4 s and the fight is lost.
    EXPECT_FALSE(StepUntil(Offer, 4));
    EXPECT_EQ(mResults, std::vector{false});
}

// Both go down in one exchange; the offer comes up in the very tick that the opponent's last try fails. The
// opponent was down for good first, so the fight is won whatever the answer.
TEST_F(ReviveTest, AnOpponentDownForGoodStandsStillUnderTheOfferAndIsCountedAfterIt) {
    for (const bool isReborn : {true, false}) {
        // The second round needs the revive again, so it relies on PreBattle to make it available.
        Director().PreBattle();
        mResults.clear();
        StartFight();
        Hit(mSelf, kHp), Hit(mEnemy, kHp);
        ASSERT_TRUE(StepUntil(Offer));
        // The offer pauses the battle, so even this long wait must neither remove the beaten
        // opponent nor decide the fight.
        StepSeconds(5);
        EXPECT_EQ(Battle().mEnemyTeamList, std::vector{mEnemy});
        EXPECT_TRUE(mResults.empty());
        Offer()->Answer(isReborn);
        StepFrames(3);
        EXPECT_EQ(mResults, std::vector{true});
    }
}

TEST_F(ReviveTest, AnAnswerThatComesAfterTheFightIsIgnored) {
    Hit(mSelf, kHp);
    ASSERT_TRUE(StepUntil(Offer));
    // The fight is cleared while the dialog is still open. Its late answer must not set the battle
    // running again.
    Director().PreBattle();
    StepFrames(2);
    Offer()->Answer(true);
    EXPECT_EQ(Battle().mGameStatus, BattleStatus::None);
}

TEST_F(FightTest, TheStrongerSideOfACampaignFightIsBoostedAndNobodyInPvp) {
    for (const BattleType type : {BattleType::Pve, BattleType::Pvp}) {
        RunningManager::Instance->CurBattleType = type;
        Director().PreBattle();
        const auto weak = Rooster(), strong = Rooster(kSpecies, 300);
        Place(weak, strong);
        EXPECT_EQ(Get(mSelf, AttackPower), static_cast<int>(weak->GetRealData()->attack));
        // Reads as: stronger than its own data exactly when the fight is a campaign one.
        EXPECT_EQ(Get(mEnemy, AttackPower) > strong->GetRealData()->attack, type == BattleType::Pve);
        // Checks that the boosted rooster also starts with its HP full.
        EXPECT_EQ(HpLost(mEnemy), 0);
    }
}

TEST_F(FightTest, ARoosterThatJoinsARunningBattleKeepsItsSpeedAndTalents) {
    Director().StartBattle();
    // Set before the rooster exists, so its animator has to take the speed over when it joins.
    Director().UpdateTimeScale(1.5f);
    const auto rooster = Rooster();
    // The unknown talent is logged and skipped, and the two behind it still count: 8 + 20 = 28.
    rooster->talents = {{"NoSuchTalent", 1}, {"HuaLiu", 2}, {"CardMoYou", 3}};
    const auto view = Director().CreateEnemyCock(rooster);
    StepFrames();
    EXPECT_EQ(view->mAnimator->Speed(), 1.5f);
    EXPECT_EQ(Get(view->mUnitEntity.Get(), MissPR), 8 + 20);
    EXPECT_TRUE(Logged("天赋不存在：NoSuchTalent"));
}

TEST(AIWeightsTest, FollowTheSituation) {
    using enum AIActionType;
    using Odds = std::array<int, 5>;
    const auto campaign = [](const AISituation& now, AIDifficultyLevel level = AIDifficultyLevel::Diffcult) {
        return AIWeights::ForCampaign(now, level).values;
    };
    // Shared by the first three checks, of which the third changes one field, so their order
    // matters.
    AISituation now{.gap = 1.5f, .lastAction = SkillAttack, .isAttackReady = true};
    EXPECT_EQ(campaign(now), (Odds{100, 600, 100, 0, 0}));
    EXPECT_EQ(campaign(now, AIDifficultyLevel::Normal), (Odds{100, 100, 100, 100, 0}));
    now.nextAttack = AttackType::HeavyAttack;
    EXPECT_EQ(campaign(now), (Odds{100, 100, 100, 1800, 0}));
    EXPECT_EQ(campaign({.gap = 8, .lastAction = Stand}, AIDifficultyLevel::Easy), (Odds{50, 100, 100, 0, 0}));
    // A negative gap means that the bodies overlap. The second weight is then 0, here as in the
    // PvP rules below.
    EXPECT_EQ(campaign({.gap = -0.1f, .isSkillReady = true, .isTargetAttacking = true}), (Odds{100, 0, 200, 0, 300}));

    const auto pvp = [](const AISituation& situation) { return AIWeights::ForPvp(situation).values; };
    EXPECT_EQ(pvp({.gap = 1, .isAttackReady = true, .isSkillReady = true, .isNearBorder = true}),
              (Odds{100, 300, 0, 1000, 1000}));
    EXPECT_EQ(pvp({.gap = 1, .isAttackReady = true, .isSkillReady = true, .isTargetDown = true}),
              (Odds{100, 300, 100, 0, 0}));
    EXPECT_EQ(pvp({.gap = -0.1f, .isAttackReady = true}), (Odds{100, 0, 100, 0, 0}));
    EXPECT_EQ(pvp({.gap = 1, .lastAction = SkillAttack, .isRadicalSkill = true}), (Odds{100, 1500, 20, 0, 0}));
}

TEST_F(RoosterTest, TheComputerOpensWithAnAttackAndPlaysThePlayerOnlyWhenAsked) {
    Battle().mIsAIEnable = true;
    StepFrames();
    EXPECT_EQ(AIOf(*mEnemy).mLastAIActionType, AIActionType::NormalAttack);
    // The player's rooster is left alone until automatic play is switched on below.
    EXPECT_EQ(AIOf(*mSelf).mLastAIActionType, AIActionType::None);
    Director().mIsAutoBattle = true;
    EXPECT_TRUE(StepUntil([&] { return !mResults.empty(); }, 200));
    // The smaller of the two losses is above 0, so both sides have landed hits.
    EXPECT_GT(std::min(HpLost(mSelf), HpLost(mEnemy)), 0);
}

}  // namespace
}  // namespace gf::Brav::Combat
