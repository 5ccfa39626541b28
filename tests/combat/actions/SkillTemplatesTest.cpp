/*
 * Casts skills whose records are written as XML inside the tests, with attributes missing, zero or
 * unusual, and looks at damage, model, buffs and leftovers after a fixed time. CastTemplate wraps
 * one template's attributes and children into a record. Where that is too narrow, a test loads a
 * whole record or starts an action on the caster directly. Face begins a new fight for each case,
 * so loops can run several cases without one affecting the next.
 */
#include "combat/actions/SkillTest.h"
#include "combat/actions/motions/SkillMotions.h"
#include "combat/actions/skills/VolleySkills.h"
#include "tables/AllTables.h"

// The paths of the templates and actions that none of the game's skills takes.

namespace gf::Brav::Combat {
namespace {

// A whole attribute, pasted into a tag as it is, whereas kBuff below is a bare path that needs its
// attribute around it.
constexpr const char* kBullet = R"(mBulletRes="Prefab/Effect/Skill/Dart")";
constexpr const char* kBuff = "Data/Buff/SkillBuff/Buff_PoJia";

TEST_F(SkillTest, ASkillWithNothingToDoEnds) {
    const std::pair<const char*, const char*> cases[] = {{"ActionList", ""},
                                                         {"Henshin", ""},
                                                         {"YeManChongZhuang", R"(mMaxLength="0")"},
                                                         {"YeManChongZhuang", R"(mMoveSpeed="0")"},
                                                         {"Attack", ""},
                                                         {"AddBuff", ""},
                                                         {"LineBullet", ""},
                                                         {"EmitBullet", ""}};
    // Each record lacks what its template works with, or sets length or speed to zero. The cast
    // must still start, which Cast asserts, and then end by itself.
    for (const auto& [kind, attributes] : cases) {
        Face(true, 5);
        CastTemplate(kind, attributes);
        StepSeconds(0.8f);
        EXPECT_FALSE(IsCasting()) << kind << attributes;
        EXPECT_EQ(Leftovers(), "") << kind << attributes;
    }
    // The log is searched once for the whole loop. The two messages say that no action was set,
    // and that a missing attack was replaced by a default one.
    EXPECT_TRUE(Logged("执行行为：未设置动作"));
    EXPECT_TRUE(Logged("攻击动作不存在, 默认替换为迅啄"));
}

TEST_F(SkillTest, ATransformationChangesTheModelAndOneIntoAnUnknownSpeciesIsGivenUp) {
    Face(true, 2);
    const std::string own = ModelOf(mCaster);
    CastTemplate("Henshin", "", R"(<mBianShenlist><Item mCockId="1402"/></mBianShenlist>)");
    StepSeconds(0.7f);
    EXPECT_NE(ModelOf(mCaster), own);

    // The new fight also drops the transformed model, so `own` is again what the caster should
    // look like.
    Face(true, 2);
    CastTemplate("Henshin", "", R"(<mBianShenlist><Item mCockId="1"/></mBianShenlist>)");
    StepSeconds(0.7f);
    EXPECT_TRUE(Logged("there is no model of species 1"));
    EXPECT_FALSE(IsCasting());
    EXPECT_EQ(Leftovers(), "");
    EXPECT_EQ(ModelOf(mCaster), own);
}

// The fight's end ends the transformation, which gives the winner back its own model: that one takes the pose.
TEST_F(SkillTest, ATransformedWinnerTakesItsVictoryPoseInItsOwnForm) {
    Face(true, 2);
    const std::string own = ModelOf(mCaster);
    // The longer time keeps the transformation going at 0.7 s. The ASSERT_NE below confirms it, as
    // otherwise the return to the own model would prove nothing.
    CastTemplate("Henshin", "", R"(<mBianShenlist><Item mCockId="1402" mSkillNeedTime="5"/></mBianShenlist>)");
    StepSeconds(0.7f);
    ASSERT_NE(ModelOf(mCaster), own);
    mTarget->mIsDead = true;
    StepFrames(2);
    EXPECT_EQ(ModelOf(mCaster), own);
    EXPECT_TRUE(ViewOf(*mCaster)->mAnimator->Flag("Win"));
}

TEST_F(SkillTest, ATransformationThatLacksItsModelOrSkillIsGivenUp) {
    // The table is shared by all tests in the process, so each changed column is put back within
    // its round. An early return in between would leave the damage to later tests.
    auto& species = const_cast<Static_Cock_t&>(*StaticDataInterface::Cocks.GetCock(1402));
    for (std::string* column : {&species.Model, &species.Skill}) {
        // Puts "Missing" in and hands back the old text, which also tells in a failure message
        // which column was being tried.
        const std::string authored = std::exchange(*column, "Missing");
        Face(true, 2);
        const std::string own = ModelOf(mCaster);
        CastTemplate("Henshin", "", R"(<mBianShenlist><Item mCockId="1402"/></mBianShenlist>)");
        StepSeconds(1.3f);
        *column = authored;
        EXPECT_EQ(Leftovers(), "") << authored;
        EXPECT_EQ(ModelOf(mCaster), own) << authored;
    }
    EXPECT_TRUE(Logged("there is no model of species 1402"));
    // The second message says that the skill file does not exist. It belongs to the round in which
    // the model was found but the skill was not.
    EXPECT_TRUE(Logged("技能文件不存在：Missing"));
}

TEST_F(SkillTest, NoBulletHangsInTheAirWhicheverSideWins) {
    // The target is the one that dies, so the caster's side wins and `isWin` also chooses who
    // casts.
    for (const bool isWin : {true, false}) {
        Face(isWin, 5);
        // Pausing at the end of the fight stops battle time, so a bullet that relied on its own
        // flight or lifetime to vanish would stay.
        Director().OnGameOverAction = [](bool) { Director().PauseBattle(); };
        // At this speed the bullet hardly moves in half a second and is still far from a target 5
        // away.
        CastTemplate("EmitBullet", fmt::format(R"({} mMoveSpeed="0.1")", kBullet), "<mBullets><Item/></mBullets>");
        StepSeconds(0.5f);
        ASSERT_NE(Leftovers(), "");
        mTarget->mIsDead = true;
        StepSeconds(1.5f);
        EXPECT_EQ(Leftovers(), "") << isWin;
    }
}

TEST_F(SkillTest, AVortexInAnActionListWorksOnEveryCast) {
    // One record serves both casts. Anything that the first cast changed in it would show up as
    // different damage in the second.
    const auto skill = RecordFrom<SkillDataObject>(fmt::format(R"(
        <SkillDataObject><SkillTemplateConfig class="SkillConfig_ActionList"><mEventData><ActionList>
          <Action_CockSustainBullet {} mDamage="7" mMoveSpeed="0" mDamageRange="9" mAttractRange="0">
            <mExcutorUnit mReason="SkillRelease"/>
          </Action_CockSustainBullet>
        </ActionList></mEventData></SkillTemplateConfig></SkillDataObject>)",
                                                               kBullet));
    for (int cast = 0; cast < 2; ++cast) {
        Face(true, 4);
        Cast(skill);
        StepSeconds(2);
        // Five ticks of 7 make 35. The range of 9 covers the gap of 4, so a vortex that stands
        // still reaches the target from the start.
        EXPECT_EQ(HpLost(mTarget), 5 * 7);
    }
}

TEST_F(SkillTest, AVolleysBuffGoesToTheCasterOrWithEachHit) {
    const struct {
        const char* switches;
        // The number of buffs expected on each side. Two pellets that each bring the buff leave
        // two entries on the target, while the caster gets one for the whole volley. Without a
        // switch the buff data has no effect.
        std::size_t onCaster, onTarget;
    } cases[] = {{R"(mIsAddBuff="true" mIsSelfAddBuff="true")", 1, 0}, {R"(mIsAddBuff="true")", 0, 2}, {"", 0, 0}};
    for (const auto& test : cases) {
        Face(false, 1);
        CastTemplate("EmitBullet", fmt::format(R"({} mAddBuffData="{}" {})", kBullet, kBuff, test.switches),
                     "<mBullets><Item/><Item/></mBullets>");
        StepSeconds(1.2f);
        // Two pellets with one hit each make 200.
        EXPECT_EQ(HpLost(mTarget), 2 * kAttack) << "a pellet that flies on hits once";
        EXPECT_EQ(mCaster->mBuffList.size(), test.onCaster);
        EXPECT_EQ(mTarget->mBuffList.size(), test.onTarget);
    }
}

TEST_F(SkillTest, AnInterruptedVolleyBuildsNoMoreButItsBulletsFlyOn) {
    Face(true, 2);
    // The second bullet is due at 0.3 s and the hit comes at 0.1 s, so just one has been built by
    // then.
    CastTemplate("EmitBullet", kBullet, R"(<mBullets><Item/><Item mDelayTime="0.3"/></mBullets>)");
    StepSeconds(0.1f);
    Hit(mCaster, 10);
    StepSeconds(3);
    // Zero would mean that the flying bullet was lost with the cast, and twice kAttack that the
    // second one was still built.
    EXPECT_EQ(HpLost(mTarget), kAttack);
}

// Its record takes the other volleys' settings of motion and ticks, which change nothing of a blast.
TEST_F(SkillTest, ABlastHitsAfterItsDelayAndAgainWhenItDetonates) {
    // Pins the defaults of the four settings that the second round overrides, so that the two
    // rounds really differ.
    const SkillConfig_CommonBullet fresh;
    EXPECT_EQ(std::tuple(fresh.mMoveSpeed, fresh.mMaxMoveLen, fresh.mAttackedDestroy, fresh.mDamageInterval),
              std::tuple(0.0f, 0.0f, false, 0.2f));
    for (const char* motion :
         {"", R"(mMoveSpeed="8" mMaxMoveLen="3" mAttackedDestroy="true" mDamageInterval="0.05")"}) {
        Face(true, 0);
        CastTemplate("CommonBullet",
                     fmt::format(R"({} mDamageRange="4" mDamageDelay="0.1" mDetonationTime="0.5" {})", kBullet, motion),
                     "<mBullets><Item/></mBullets>");
        StepSeconds(4);
        // One hit at the delay of 0.1 s and one at the detonation make 200. If the interval of
        // 0.05 s counted, the 0.4 s in between would add several more.
        EXPECT_EQ(HpLost(mTarget), 2 * kAttack) << motion;
        EXPECT_EQ(Leftovers(), "");
    }
}

TEST_F(SkillTest, ATwoStageBulletWithASetLengthHurtsOnceOnTheWayAndBurstsAtItsEnd) {
    // At gap 0 the flying bullet does its full 100 once and the burst, further on, adds nothing.
    // At gap 5 the bullet stops short and the burst alone hits, at a rate of 0.5: 100 x 0.5 = 50.
    for (const auto& [gap, damage] : {std::pair{0.0f, 100}, {5.0f, 50}}) {
        Face(false, gap);
        CastTemplate("LineBulletBoom",
                     fmt::format(R"({} mBulletRes2="Prefab/Effect/Skill/Blossom" mIsCommonBullet="true")", kBullet),
                     R"(<mBullets mOffsetY="0.8" mIsTarget="true" mMoveLen="5"/>
                        <mCommonBullets mOffsetX="2" mDamageRate="0.5" mDamageRange="1" mDetonationTime="0.1"/>)");
        StepSeconds(2);
        EXPECT_EQ(HpLost(mTarget), damage) << gap;
    }
}

TEST_F(SkillTest, TheCasterEffectOfAChannelledSkillShowsThroughTheChannelling) {
    Face(true, 2);
    // No bullet is named, so nothing but the channelling and its effect takes place. The effect's
    // node is found by the last part of its path.
    CastTemplate("LineBullet", "", R"(<mAttackPointEffect Enable="true" EffectRes="Prefab/Effect/Skill/Frost"/>)");
    StepSeconds(0.4f);
    EXPECT_TRUE(Battle().mBattleRoot->Find("Frost"));
    StepSeconds(0.3f);
    EXPECT_FALSE(Battle().mBattleRoot->Find("Frost"));
}

TEST_F(SkillTest, TheAttractedMoveAndTheJumpInStopOnTheirPoint) {
    Face(false, 5);
    Action_CockMoveAttract pull;
    pull.mTargetPosition = {5, 0, 0};
    const ExecutionEntity& pulled = StartAction(pull, *mCaster);
    StepSeconds(0.8f);
    EXPECT_NEAR(X(mCaster), 5, 0.01f);
    // The move is on its point by 0.8 s but the action lasts longer, to about a second, and must
    // hold the caster there.
    EXPECT_FALSE(pulled.IsDisposed);
    StepSeconds(0.3f);
    EXPECT_TRUE(pulled.IsDisposed);

    Action_CockJumpIn jump;
    const ExecutionEntity& jumped = StartAction(jump, *mCaster);
    StepSeconds(0.4f);
    // The caster is the enemy here, so it jumps to the enemy's starting place.
    EXPECT_NEAR(X(mCaster), Director().mEnemyStartPosition->WorldPosition().x, 0.01f);
    EXPECT_TRUE(jumped.IsDisposed);
}

}  // namespace
}  // namespace gf::Brav::Combat
