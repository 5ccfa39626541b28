/*
 * Runs talent buffs in a live fight and checks them through attack power, lost Hp, cooldowns and
 * cast counts. Give builds a buff from XML and activates it at two stars, Poke raises the event it
 * listens for, and stepping the clock lets delays and cooldowns run. The fixture swaps the
 * player's skills for an idle one, so casts can be counted without adding damage.
 */
#include "combat/FightTest.h"
#include "combat/engine/abilities/SkillExecution.h"
#include "engine/scene/Registry.h"

namespace gf::Brav::Combat {
namespace {

using enum AttributeType;

// A skill that does nothing for a second.
struct IdleSkill : SkillConfigBase {
    struct Cast : SkillExecution {
        Cast(SkillAbilityEntity& ability, const IdleSkill&) : SkillExecution(ability) { ++casts; }
        void SkillExecuting() override { EndExecuteWithSkillAfter(); }
    };
    SkillExecution& CreateExecution(SkillAbilityEntity& ability) const override {
        return MakeSkillExecution<Cast>(ability, *this);
    }

    // Counts executions as they are constructed, for both units together. Being static, it
    // outlives a test, so the fixture resets it.
    static inline int casts = 0;
};

class TalentTest : public FightTest {
protected:
    // The class and the XML are registered before Load, which needs both. The fight starts before
    // mSelf is used.
    TalentTest() {
        IdleSkill::casts = 0;
        Register<IdleSkill>();
        Assets::AddText(AssetKind::Xml, "Data/Skill/Skill_Idle", R"(
            <SkillDataObject Id="Idle" ColdTime="10" mAfterShakeTime="0.8"><SkillTemplateConfig class="IdleSkill"/></SkillDataObject>)");
        StartFight();
        mSelf->mSkillList.clear();
        // The behavior and the fixture point at the same ability, so a test can change the
        // cooldown through mSkill and read it back through Director.
        mSkill = BehaviorOf(*mSelf).mSkill = &mSelf->AttachSkillAbility(SkillDataObject::Load("Idle"));
        Director().OnTalentStatusChanged = [this](bool, const std::string&, bool isActive) {
            mBadge += isActive ? '+' : '-';
        };
    }
    // The callback captures this and writes to mBadge, so it must not outlive the fixture.
    ~TalentTest() override { Director().OnTalentStatusChanged = nullptr; }

    static std::string On(std::string_view event) {
        return fmt::format(R"(<mActivateCondition Enable="true" mType="Event" mEventType="{}"/>)", event);
    }

    // Gives the owner a two-star talent.
    static BuffAbilityEntity& Give(UnitEntity* owner, std::string_view kind, std::string_view fields,
                                   std::string_view body) {
        BuffAbilityEntity& buff = owner->AttachBuffAbility(RecordFrom<BuffDataObject>(
            fmt::format("<BuffDataObject><BuffExpandAbilityList><BuffExpandConfigTalent{0} "
                        "{1}>{2}</BuffExpandConfigTalent{0}></BuffExpandAbilityList></BuffDataObject>",
                        kind, fields, body)));
        buff.mIsTanlent = true;
        // Per-star lists are read at this level: two stars take the second entry, such as 20 from
        // "10 20 30".
        buff.mLevel = 2;
        buff.ActivateAbility();
        return buff;
    }

    // Raises the event alone, with no attack behind it, so any Hp lost afterwards comes from the
    // talent.
    static void Poke(UnitEntity* unit) { unit->TriggerEvent(EventTriggerType::PostGiveAttack); }

    static inline const std::string kOnPoke = On("PostGiveAttack");
    static inline const std::string kMoreAttack =
        R"(<mAttribteList><Item NumericType="AttackPowerAdd" Values="10 20 30"/></mAttribteList>)";

    SkillAbilityEntity* mSkill = nullptr;
    std::string mBadge;
};

TEST_F(TalentTest, ModifyAttributeStacksToItsCapAndGivesEveryLayerBack) {
    // Layers arrive every 2 s at 20 attack each: two by 4.2 s give 140, and the cap of three holds
    // at 160. Ending takes one layer back, and destroying the buff returns the rest. A trigger
    // probability of 0 does not stop the layers.
    auto& buff = Give(mSelf, "ModifyAttribute", R"(mMaxLayer="3" mOnceReduceLayer="1" mTriggerProbability="0")",
                      kMoreAttack + R"(<mActivateCondition Enable="true" mType="Interval" mIntervalTime="2"/>
                                       <mEndCondition Enable="true" mType="Event"/>)");
    StepSeconds(4.2f);
    EXPECT_EQ(Get(mSelf, AttackPower), 140);
    StepSeconds(5);
    EXPECT_EQ(Get(mSelf, AttackPower), 160);
    Poke(mSelf);
    EXPECT_EQ(Get(mSelf, AttackPower), 140);
    Entity::Destroy(&buff);
    EXPECT_EQ(Get(mSelf, AttackPower), 100);
    EXPECT_EQ(mBadge, "+++-");
}

TEST_F(TalentTest, ADelayedEndCountsFromTheLatestAttemptAndRemovesABuffThatIsNoTalent) {
    auto& buff = Give(mSelf, "ModifyAttribute", R"(mMaxLayer="1")",
                      kOnPoke + kMoreAttack + R"(<mEndCondition Enable="true" mType="DelayTime" mDelayTime="5"/>)");
    buff.mIsTanlent = false;
    // The pokes come at 0 s and 4 s, so the 5 s delay runs out at 9 s. The check at 8 s would fail
    // if the delay still counted from the first poke.
    for (int i = 0; i < 2; ++i) Poke(mSelf), StepSeconds(4);
    EXPECT_EQ(Get(mSelf, AttackPower), 120);
    StepSeconds(1.1f);
    EXPECT_EQ(Get(mSelf, AttackPower), 100);
    EXPECT_TRUE(buff.IsDisposed);
}

TEST_F(TalentTest, AnHpConditionWatchesTheOpponentAtItsStarsThreshold) {
    Give(mSelf, "ModifyAttribute", R"(mIsRepeat="false")",
         kMoreAttack +
             R"(<mActivateCondition Enable="true" mType="HpP" mIsSelf="false" mJudgeType="LT" mHpP="30 25 20"/>)");
    // Two stars use 25 percent, which is 250 of 1000 Hp. LT is strict, so 250 does not trigger and
    // 249 does.
    for (const auto& [hp, attack] : {std::pair{250, 100}, {249, 120}}) {
        Set(mEnemy, Hp, hp);
        StepFrames(3);
        EXPECT_EQ(Get(mSelf, AttackPower), attack);
    }
}

TEST_F(TalentTest, AdditionalAttackHitsAMomentLaterAndKeepsItsCooldownAndChance) {
    Give(mSelf, "AdditionalAttack", R"(mDamgeRate="0.25 0.5 0.75" mCooldownBuiltIn="3" mTriggerProbability="30")",
         kOnPoke);
    // A roll must be below the chance of 30: the first poke fails with 30 and the second passes
    // with 29. The poke at 1.15 s falls inside the 3 s cooldown, and the one at 3.15 s is past it.
    // Each hit is 100 * 0.5 = 50 and lands between 0.15 s and 0.3 s after its poke.
    Random::Game().Script({30, 29, 0});
    Poke(mSelf), Poke(mSelf);
    StepSeconds(0.15f);
    EXPECT_EQ(HpLost(mEnemy), 0);
    StepSeconds(1);
    Poke(mSelf);
    StepSeconds(2);
    EXPECT_EQ(HpLost(mEnemy), 50);
    Poke(mSelf);
    StepSeconds(0.3f);
    EXPECT_EQ(HpLost(mEnemy), 100);
}

TEST_F(TalentTest, DamageIsASkillHitAndIgnoresEventsInItsQuietTime) {
    Set(mSelf, SkillDamageAdd, 50);
    Give(mSelf, "Damage", R"(mDamgeRate="0.25 0.5 0.75" mTriggerIntervalTime="1")", kOnPoke);
    Poke(mSelf), Poke(mSelf);
    // 100 attack * 0.5, raised by the 50 percent skill bonus, is 75. The second poke falls in the
    // 1 s quiet time and adds nothing.
    EXPECT_EQ(HpLost(mEnemy), 75);
    StepSeconds(2);
    Poke(mSelf);
    EXPECT_EQ(HpLost(mEnemy), 150);
}

TEST_F(TalentTest, ADamageTalentThatReplacesTheReactionLeavesNoImmunityBehind) {
    Give(mSelf, "Damage", R"(mDamgeRate="0.5")", kOnPoke);
    Set(mEnemy, ImmuneFillNumBase, 1);
    Hit(mEnemy, kHp);
    StepSeconds(5);
    EXPECT_FALSE(mEnemy->mIsFall);
    // Statuses are counted, so a reaction that is cut short still has to take back the immunity it
    // added. A leftover count would keep the enemy's Hp from changing.
    EXPECT_EQ(mEnemy->StatusCount(StatusType::ImmuneDamage), 0);
}

TEST_F(TalentTest, ATalentDoesNotAnswerTheEventsOfItsOwnEffect) {
    Give(mSelf, "Damage", R"(mDamgeRate="0.5")", On("PreCauseDamage"));
    Hit(mEnemy, 100);
    // The hit's 100 plus one talent hit of 50. If the talent answered its own damage event, the
    // loss would be larger.
    EXPECT_EQ(HpLost(mEnemy), 150);

    Give(mSelf, "ReleaseSkill", R"(mAppointSkill="Idle" mIsRepeat="false")", On("PostGiveSkillRelease"));
    Director().ReleaseSkill();
    // One cast is the player's and one the talent's. The later check, 3 s on, shows that the
    // talent's own cast does not set off a third.
    ASSERT_TRUE(StepUntil([] { return IdleSkill::casts == 2; }));
    EXPECT_EQ(BehaviorOf(*mSelf).mAttackType, AttackType::SkillAttack);
    StepSeconds(3);
    EXPECT_EQ(IdleSkill::casts, 2);
}

TEST_F(TalentTest, ReduceSkillCdChangesThePlayersSkillWhoeverOwnsIt) {
    Give(mSelf, "ReduceSkillCd", R"(mCooldownChange="-50")", kOnPoke);
    Give(mEnemy, "ReduceSkillCd", R"(mCooldownChange="50")", kOnPoke);
    // The change is a percentage of the full 10 s, so 5 s either way: 7 becomes 2, 3 stops at 0
    // instead of -2, and the enemy's 7 stops at 10 instead of 12.
    for (const auto& [owner, before, after] : {std::tuple{mSelf, 7.0f, 2.0f}, {mSelf, 3, 0}, {mEnemy, 7, 10}}) {
        mSkill->mCooldownTime = before;
        Poke(owner);
        EXPECT_FLOAT_EQ(Director().GetSkillCoolDown(), after);
    }
}

TEST_F(TalentTest, ReleaseSkillInterruptsAStaggerButNeverADeath) {
    Give(mEnemy, "ReleaseSkill", R"(mAppointSkill="Idle")", On("PostReceiveAttack"));
    Give(mEnemy, "ReleaseSkill", R"(mAppointSkill="Idle")", On("PostReceiveFall"));
    Hit(mEnemy, 100);
    StepFrames(2);
    EXPECT_EQ(IdleSkill::casts, 1);
    // The enemy has 900 Hp left, so this hit kills. The count staying at 1 shows that neither
    // talent casts on the way to death.
    Hit(mEnemy, kHp);
    EXPECT_TRUE(StepUntil([&] { return mEnemy->mIsDead; }));
    EXPECT_EQ(IdleSkill::casts, 1);
}

TEST_F(TalentTest, SkillPlacesEachAreaHitAheadOfItsOwnerAfterItsDelay) {
    Give(mEnemy, "Skill", R"(mDamageRate="0.25" mDamageRange="2.5")", kOnPoke + R"(
        <mDamages><Item mOffsetX="6"/><Item mOffsetX="-6" mDelayTime="0.5"/><Item mOffsetX="6" mDelayTime="1"/></mDamages>)");
    Poke(mEnemy);
    StepSeconds(1.2f);
    // Only the first area, 6 ahead, has hit by now, for 100 * 0.25. The second lies behind the
    // owner and misses. The third has not landed at 1.2 s, so its delay of 1 is not simply counted
    // from the poke.
    EXPECT_EQ(HpLost(mSelf), 25);
    StepSeconds(1);
    EXPECT_EQ(HpLost(mSelf), 50);
}

TEST_F(TalentTest, WithoutAPlayersSkillAnAttemptOnlyUsesUpItsLayer) {
    Give(mEnemy, "AdditionalAttack", R"(mMaxLayer="1")", kOnPoke);
    mSelf->UnAttachSkillAbility(*mSkill);
    Poke(mEnemy);
    // The skill is back for the second poke, but the failed first attempt already used the only
    // layer, so there is still no hit.
    mSelf->mSkillList.push_back(mSkill);
    Poke(mEnemy);
    StepSeconds(1);
    EXPECT_TRUE(Logged("获取主角技能为空"));
    EXPECT_EQ(HpLost(mSelf), 0);
}

TEST_F(TalentTest, ACastStartsTheCooldownAndAMissingRecordIsRefused) {
    int reported = 0;
    Director().OnReleaseSkill = [&] { ++reported; };
    // The second release comes 2 s into the 10 s cooldown and is refused. After 4 s in all, 6 s
    // remain.
    for (int i = 0; i < 2; ++i) Director().ReleaseSkill(), StepSeconds(2);
    EXPECT_EQ(reported, 1);
    EXPECT_NEAR(Director().GetSkillCoolDown(), 6, 0.05f);

    BehaviorOf(*mSelf).ReleaseAppointSkill("NoSuchSkill");
    EXPECT_TRUE(Logged("技能文件不存在：NoSuchSkill"));
    // The refused cast must leave the behavior free, or the unit could not act again.
    EXPECT_TRUE(BehaviorOf(*mSelf).IsFree());
}

}  // namespace
}  // namespace gf::Brav::Combat
