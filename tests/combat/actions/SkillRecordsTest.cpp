/*
 * Runs each row of a table of promises against the skill record of the same id. The fixture turns
 * a row into a cast from a chosen place in the skill's good range, then either lets it finish or
 * disturbs it part way. Most of these tests end in ExpectNothingLeft, which waits for the fight to
 * settle and compares what remains with an empty list. The plain tests at the end check that the
 * table matches the game's data, that buffs change attributes as stated, and which skills ignore a
 * hit.
 */
#include <set>
#include <typeindex>

#include "combat/actions/SkillTest.h"
#include "combat/actions/projectiles/ProjectileExecution.h"
#include "tables/AllTables.h"

namespace gf::Brav::Combat {
namespace {

// What a skill promises anywhere in its good range, to an opponent that stands still.
struct Promise {
    // Used as the table key, the record to load and the suffix of the test's name, so it must be
    // unique and made of letters, digits and underscores only.
    const char* id;
    // The damage of a whole cast, in per cent of the caster's AttackPower. Each hit is rounded down.
    int leastDamage, mostDamage;
    // A buff that one of the two has when the cast is over.
    const char* casterBuff = nullptr;
    const char* targetBuff = nullptr;
};

// The fighters have an AttackPower of 100, so a per cent here equals one point of HP and is
// compared with HpLost directly.
const Promise kPromises[] = {
    {"ManNiuChongZhuang", 209, 210},
    {"TieZuiZhuo", 180, 180, nullptr, "PoJia"},
    {"LingKongFeiTi", 220, 222, "LingKong"},
    {"FeiYuBiao", 255, 255},
    {"YaoZiFanShen", 0, 0, "FanShen"},
    {"WenJiQiWu", 0, 0, "QiWu"},
    {"ZhenDiJiao", 270, 270},
    {"JinChanTuoQiao", 230, 230},
    {"LaJiaoHuoQiu", 209, 210},
    {"ZuHeQuan", 240, 240},
    {"KaiHuaPao", 300, 300},
    // A shower is thinner at its edges.
    {"SaQianYu", 300, 528},
    {"BingZhuiYu", 250, 400},
    {"ShuiJingQianYing", 220, 220},
    {"YingFenShen", 300, 300},
    {"LuoLei", 264, 264},
    {"WuDiJinShen", 0, 0, "JinShen"},
    {"BaiBianXiFa", 209, 400},
    {"YueKongTuJi", 209, 210},
    {"YuanLiBaoZha", 270, 270},
    {"JuFengChanShen", 390, 390},
    {"FanJiangDaoHai", 455, 455},
    {"ShengYuZhanFang", 330, 440},
    {"LongJuanYueKongZhui", 290, 290},
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName builds the test
// name from its output, so it prints the bare id.
void PrintTo(const Promise& promise, std::ostream* out) {
    *out << promise.id;
}

class EverySkill : public SkillTest, public ::testing::WithParamInterface<Promise> {
protected:
    // `share` goes from the near end of the good range, 0, to the far end, 1.
    void CastFromGoodRange(bool casterIsSelf, float share) {
        const auto* row = StaticDataInterface::Skill.GetSkill(GetParam().id);
        // With a good range of 1 to 5, a share of 0.25 gives a gap of 2.
        Face(casterIsSelf, std::lerp(row->GoodRangeMin, row->GoodRangeMax, share));
        // Has to come after Face, which sets up new fighters, and before Cast, since a skill may
        // swap the model.
        mOwnModel = ModelOf(mCaster);
        Cast(SkillDataObject::Load(GetParam().id));
    }

    void ExpectNothingLeft() {
        // The result is dropped on purpose: on a timeout the next line fails and prints the names
        // of what is left.
        StepUntil([this] { return Leftovers().empty(); }, kSettleTime);
        EXPECT_EQ(Leftovers(), "");
        // The behaviour may become free slightly later than the last leftover goes, hence the
        // short grace.
        EXPECT_TRUE(StepUntil([this] { return BehaviorOf(*mCaster).IsFree(); }, 0.1f));
        EXPECT_EQ(ModelOf(mCaster), mOwnModel);
    }

    // Casts again and again, and each time disturbs the cast at a later moment.
    void ForEachMoment(const std::function<void()>& disturb) {
        // Two sides times five moments make ten casts. Each begins with a fresh fight, so
        // `disturb` may leave the old one in any state.
        for (const bool casterIsSelf : {true, false}) {
            for (const float seconds : {0.0f, 0.15f, 0.4f, 0.8f, 1.2f}) {
                SCOPED_TRACE(fmt::format("self {}, after {} s", casterIsSelf, seconds));
                CastFromGoodRange(casterIsSelf, 0.5f);
                StepSeconds(seconds);
                disturb();
            }
        }
    }

    std::string mOwnModel;
};

TEST_P(EverySkill, KeepsItsPromiseFromEitherSideAcrossItsGoodRange) {
    const Promise& promise = GetParam();
    for (const bool casterIsSelf : {true, false}) {
        for (const float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            SCOPED_TRACE(fmt::format("self {}, share {}", casterIsSelf, share));
            CastFromGoodRange(casterIsSelf, share);
            ASSERT_TRUE(StepUntil([this] { return !IsCasting(); }, 5));
            // Buffs are checked before ExpectNothingLeft, which waits until they have run out. A
            // null name promises nothing and passes.
            EXPECT_TRUE(!promise.casterBuff || mCaster->GetBuffAbility(promise.casterBuff));
            EXPECT_TRUE(!promise.targetBuff || mTarget->GetBuffAbility(promise.targetBuff));
            // Damage is counted after this wait, because projectiles may still be flying when the
            // cast itself is over.
            ExpectNothingLeft();
            EXPECT_GE(HpLost(mTarget), promise.leastDamage);
            EXPECT_LE(HpLost(mTarget), promise.mostDamage);
            EXPECT_EQ(HpLost(mCaster), 0);
        }
    }
}

TEST_P(EverySkill, LeavesNothingWhenTheCasterIsHit) {
    ForEachMoment([this] {
        // Read before the hit, because an interrupted cast takes its immunity with it.
        const bool wasImmune = mCaster->mIsImmuneDamage();
        Hit(mCaster, 10);
        EXPECT_TRUE(wasImmune || !IsCasting());
        ExpectNothingLeft();
    });
}

// As a talent that casts a skill of its own does, immune or not.
TEST_P(EverySkill, LeavesNothingWhenItIsStopped) {
    ForEachMoment([this] {
        BehaviorOf(*mCaster).StopCurAction();
        ExpectNothingLeft();
    });
}

TEST_P(EverySkill, LeavesNothingWhenTheTargetDies) {
    ForEachMoment([this] {
        // The results of earlier rounds would otherwise pile up and the comparison with a single
        // entry would fail from the second round on.
        mResults.clear();
        mTarget->mIsDead = true;
        StepFrames(2);
        // The fight is won, true, when the caster is the player. A failing ASSERT leaves only this
        // lambda, so the remaining moments still run.
        ASSERT_EQ(mResults, std::vector{mCaster == mSelf});
        EXPECT_FALSE(IsCasting());
        EXPECT_TRUE(ViewOf(*mCaster)->mAnimator->Flag("Win"));
        // The player's death stops battle time. Nothing may hang in the air; buffs and effects run out once it goes on.
        if (!Battle().mIsRunning()) {
            for (Entity* entity : Entity::Master().Children()) EXPECT_FALSE(dynamic_cast<ProjectileExecution*>(entity));
        }
        // Battle time has to run again, or buffs would never expire and the wait below would time
        // out.
        Battle().mGameStatus = BattleStatus::Running;
        ExpectNothingLeft();
    });
}

TEST_P(EverySkill, LeavesNothingWhenTheFieldIsCleared) {
    ForEachMoment([] {
        Director().PreBattle();
        StepUntil([] { return Battle().mBattleRoot->ChildCount() == 0; }, 2.5f);
        EXPECT_EQ(Battle().mBattleRoot->ChildCount(), 0);
    });
}

TEST_P(EverySkill, SurvivesTheSceneEndingInMidCast) {
    CastFromGoodRange(true, 0.5f);
    StepSeconds(0.7f);
    Director().GetNode().Destroy();
    StepFrames(2);
    // An exception thrown while the scene goes down is collected as a fault instead of ending the
    // test, so the list has to be looked at.
    EXPECT_TRUE(TakeFaults().empty());
}

INSTANTIATE_TEST_SUITE_P(Skills, EverySkill, ::testing::ValuesIn(kPromises), ::testing::PrintToStringParamName());

TEST_F(SkillTest, ThePromisesCoverTheTableAndAllTemplates) {
    std::set<std::string> promised, listed;
    std::set<std::type_index> templates;
    for (const Promise& promise : kPromises) promised.insert(promise.id);
    for (const auto& row : StaticDataInterface::Skill.GetAllData()) {
        listed.insert(row.ID);
        const auto data = SkillDataObject::Load(row.ID);
        const SkillConfigBase& config = *data->SkillTemplateConfig;
        // typeid yields the dynamic type only for an expression of polymorphic class type, hence
        // the reference instead of the pointer.
        templates.emplace(typeid(config));
    }
    // Equality fails both for a skill without a promise and for a promise without a skill.
    EXPECT_EQ(promised, listed);
    // Has to be changed when the table starts or stops using a template.
    EXPECT_EQ(templates.size(), 18u);
}

TEST_F(SkillTest, BuffsDoWhatTheirSkillsSay) {
    using enum AttributeType;
    const struct {
        const char* skill;
        bool onCaster;
        AttributeType key;
        // The attribute's value under the buff when it starts from 100: a Defense of 100 drops to
        // 70. AttackPower needs no Set below, as it is 100 already.
        int fromHundred;
    } cases[] = {{"TieZuiZhuo", false, Defense, 70},
                 {"YaoZiFanShen", true, AttackPower, 200},
                 {"WenJiQiWu", true, AttackPower, 200},
                 {"WenJiQiWu", true, MoveSpeed, 130}};
    for (const auto& test : cases) {
        Face(true, 0.4f);
        Set(mTarget, DefenseBase, 100);
        Set(mCaster, MoveSpeedBase, 100);
        Cast(SkillDataObject::Load(test.skill));
        StepSeconds(1.5f);
        EXPECT_NEAR(Get(test.onCaster ? mCaster : mTarget, test.key), test.fromHundred, 1) << test.skill;
    }
}

TEST_F(SkillTest, OnlyTheImmuneSkillsShrugOffAHit) {
    const std::set<std::string> immune{"WuDiJinShen", "ShuiJingQianYing", "BaiBianXiFa",
                                       "YueKongTuJi", "ShengYuZhanFang",  "LongJuanYueKongZhui"};
    for (const Promise& promise : kPromises) {
        Face(true, 2);
        Cast(SkillDataObject::Load(promise.id));
        // The hit has to fall within the cast, while an immune skill still protects its caster.
        StepSeconds(0.3f);
        Hit(mCaster, 10);
        EXPECT_EQ(HpLost(mCaster), immune.contains(promise.id) ? 0 : 10) << promise.id;
    }
}

}  // namespace
}  // namespace gf::Brav::Combat
