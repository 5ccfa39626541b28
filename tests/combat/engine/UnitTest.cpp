/*
 * Checks the parts a fight is built from: attributes and Hp, buffs, death, area queries, effects,
 * behaviors, data records and bullets. Most tests change a unit or load a small XML record, step
 * the clock and compare the state before and after a deadline. The fixture has already started a
 * fight, so the player, the enemy and the battle clock exist when a test body begins.
 */
#include "combat/FightTest.h"
#include "combat/engine/GameFunction.h"
#include "combat/engine/actions/BasicActions.h"
#include "combat/engine/ai/BehaviorBase.h"
#include "combat/engine/data/Finders.h"
#include "combat/engine/data/UnitDataObject.h"
#include "combat/engine/effects/EffectBase.h"
#include "combat/engine/effects/EffectEntity.h"
#include "combat/engine/kit/BulletBase.h"
#include "combat/engine/units/AttackComponent.h"
#include "combat/engine/view/GameUnitView.h"
#include "combat/engine/view/UnitViewComponent.h"
#include "engine/animation/Animator.h"

namespace gf::Brav::Combat {
namespace {

using enum AttributeType;

class UnitTest : public FightTest {
protected:
    UnitTest() { StartFight(); }
};

// The value is ((base + add) * (100 + pct)% + finalAdd) * (100 + finalPct)%. For the first row,
// 120 * 1.5 = 180, plus 10 is 190, times 0.8 is 152. The second row shows that a result below zero
// is kept.
TEST_F(UnitTest, AnAttributeComesFromItsFiveSubKeys) {
    const struct {
        int base, add, pct, finalAdd, finalPct, expected;
    } cases[] = {
        {100, 20, 50, 10, -20, 152},
        {100, 0, -150, 0, 0, -50},
        {7, 0, 50, 0, 50, 15},                  // 10.5 is cut to 10 before the second factor.
        {30'000'000, 0, 0, 0, 10, 33'000'000},  // Beyond 32 bits on the way.
    };
    for (const auto& c : cases) {
        // All five keys are written for every row, so nothing carries over from the row before.
        Set(mSelf, DefenseBase, c.base), Set(mSelf, DefenseAdd, c.add), Set(mSelf, DefensePct, c.pct);
        Set(mSelf, DefenseFinalAdd, c.finalAdd), Set(mSelf, DefenseFinalPct, c.finalPct);
        EXPECT_EQ(Get(mSelf, Defense), c.expected);
    }
}

TEST_F(UnitTest, MaxHpGrowthHealsAndShrinkingOnlyCaps) {
    std::vector<int> reported;
    Set(mSelf, Hp, 300);
    // Set after Hp goes to 300, so that change is not recorded. The callback holds a reference to
    // a local and is cleared before the test ends.
    Battle().OnHpChanged = [&](UnitEntity&, int hp, int) { reported.push_back(hp); };
    Set(mSelf, MaxHPBase, 1100);
    Set(mSelf, MaxHPBase, 540);
    Set(mSelf, MaxHPBase, 350);
    Battle().OnHpChanged = nullptr;
    // Growing the maximum by 100 lifts Hp from 300 to 400. Shrinking it to 540 leaves 400 alone
    // and reports nothing, while 350 cuts Hp down to the new maximum.
    EXPECT_EQ(reported, (std::vector{400, 350}));
}

TEST_F(UnitTest, HpStaysPutWhileImmuneOrEmpty) {
    AttributeComponent& attributes = *mSelf->mAttributeComponent;
    attributes.AddHP(-100);
    mSelf->AddStatus(StatusType::ImmuneDamage, 1);
    // Immunity blocks healing as well as damage, so Hp stays at 900.
    attributes.AddHP(50);
    EXPECT_EQ(attributes[Hp], 900);
    mSelf->AddStatus(StatusType::ImmuneDamage, -1);
    attributes.AddHP(-5000);
    // Hp stops at 0 instead of going negative, and from there healing no longer works.
    attributes.AddHP(50);
    EXPECT_EQ(attributes[Hp], 0);
}

TEST_F(UnitTest, AttackSpeedShortensTheCooldown) {
    Set(mSelf, AttackSpeedBase, 50);
    mSelf->mAttackComponent->ResetCoolTime();
    StepSeconds(1);
    EXPECT_NEAR(mSelf->mAttackComponent->mAttackIntervalTime, 0.5f, 0.001f);
}

TEST_F(UnitTest, BuffsCountSeparatelyAndUndoThemselvesOnBattleTime) {
    // Registered before the parent is read, because the parent refers to it by path.
    Assets::AddText(AssetKind::Xml, "Test/ChildBuff", R"(<BuffDataObject StatusType="Stun"/>)");
    const auto data = RecordFrom<BuffDataObject>(R"(
        <BuffDataObject StatusType="MoveForbid|SkillForbid" ChildBuffList="Test/ChildBuff">
          <AttributeModifyList>
            <Item NumericType="AttackPowerAdd" Value="30"/>
            <Item NumericType="AttackPowerAdd" OperatorType="Reduce" Value="10"/>
            <Item NumericType="AttackPowerAdd" OperatorType="Multiply" Value="9"/>
          </AttributeModifyList>
        </BuffDataObject>)");
    mSelf->AddTimedBuff(data, *mEnemy, 1);
    mSelf->AddTimedBuff(data, *mEnemy, 2);
    // Each buff adds 30 - 10 = 20. The Multiply item is logged as unsupported and skipped, and the
    // two buffs stack to 140.
    EXPECT_EQ(Get(mSelf, AttackPower), 140);
    EXPECT_TRUE(Logged("属性修改只支持加减"));

    Battle().PasueBattle();
    // These 5 s pass while the battle is paused and must not shorten either buff.
    StepSeconds(5);
    Battle().ResumeBattle();
    StepSeconds(1.5f);
    // After 1.5 s of battle time the 1 s buff is gone and the 2 s one remains. Its statuses still
    // hold, and the single Stun shows that the child of the ended buff left with it.
    EXPECT_EQ(Get(mSelf, AttackPower), 120);
    EXPECT_FALSE(mSelf->mIsEnableMove() || mSelf->mIsEnableReleaseSkill());
    EXPECT_EQ(mSelf->StatusCount(StatusType::Stun), 1);

    StepSeconds(1);
    EXPECT_EQ(Get(mSelf, AttackPower), 100);
    EXPECT_TRUE(mSelf->mIsEnableMove());
    EXPECT_TRUE(mSelf->mBuffList.empty());
}

// Children load together with their parent, so a cycle would never finish. The loader throws
// instead.
TEST_F(UnitTest, ABuffThatIsItsOwnChildDoesNotLoad) {
    Assets::AddText(AssetKind::Xml, "Test/Ouroboros", R"(<BuffDataObject ChildBuffList="Test/Ouroboros"/>)");
    EXPECT_THROW(Assets::LoadRecord("Test/Ouroboros"), AssetError);
}

TEST_F(UnitTest, ADeadUnitGoesAfterFourSecondsAndStaysReadable) {
    const Ref<CustomGameUnitView> view = ViewOf(*mEnemy);
    mEnemy->mIsDead = true;
    StepSeconds(4);
    // At 4 s the result is already in and the enemy is no longer a target, but its view is still
    // there and the battle keeps running.
    EXPECT_TRUE(view);
    EXPECT_EQ(mResults, std::vector{true});
    EXPECT_TRUE(Battle().mIsRunning());
    EXPECT_EQ(mSelf->Target(), nullptr);

    ASSERT_TRUE(StepUntil([&] { return !view; }, 1.5f));
    // The entity is read after its view has gone, so its position and attributes must outlive the
    // view. Hp is still full because mIsDead was set directly, without damage.
    EXPECT_FLOAT_EQ(X(mEnemy), 3);
    EXPECT_EQ(Get(mEnemy, Hp), kHp);
}

TEST_F(UnitTest, AreaQueriesMeasureToTheEdgeAndSkipTheImmune) {
    using Units = std::vector<UnitEntity*>;
    // The two sides are the bits 1 and 4, so 5 names both.
    constexpr auto kBoth = static_cast<GroupType>(5);
    EXPECT_EQ(Battle().FindNearEnemy(*mSelf, {0, 5}), mEnemy);
    // The centers are further apart than this. Distance is measured to the unit's edge, which lies
    // between 4.9 and 5 away.
    EXPECT_EQ(Battle().FindNearEnemy(*mSelf, {0, 4.9f}), nullptr);
    EXPECT_EQ(Battle().FindNearTarget(Battle().AllUnits(), Vec3(0), Range::Max()), mSelf);

    DamageRangeConfig area{.mDamageRangeType = DamageRangeType::Sector, .mMaxRange = 9, .mAngel = 60};
    const auto targets = [&](float rotation) {
        return Battle().GetTargetUnits(area, nullptr, {0, -2, 0}, rotation, kBoth, GroupType::EnemyTeam);
    };
    // A narrow sector turned to 90 takes only the player and one turned to -90 only the enemy. At
    // 200 degrees it spans more than half a circle, so facing 0 it takes both.
    EXPECT_EQ(targets(90), Units{mSelf});
    EXPECT_EQ(targets(-90), Units{mEnemy});
    area.mAngel = 200;
    EXPECT_EQ(targets(0), (Units{mSelf, mEnemy}));
    mSelf->AddStatus(StatusType::ImmuneDamage, 1);
    EXPECT_EQ(targets(0), Units{mEnemy});
}

TEST(GroupMaskTest, AnEnemysMaskSwapsSidesUnlessItNamesBothOrNeither) {
    // The bits 1 and 4 trade places and others stay: 12 is 8 + 4 and becomes 8 + 1 = 9. A mask
    // with both bits or neither is unchanged, and so is any mask given by the player's side.
    for (const auto& [mask, real] : {std::pair{4, 1}, {1, 4}, {12, 9}, {8, 8}, {5, 5}}) {
        EXPECT_EQ(GameFunction::ConverGroup(GroupType::EnemyTeam, GroupType{mask}), GroupType{real});
        EXPECT_EQ(GameFunction::ConverGroup(GroupType::SelfTeam, GroupType{mask}), GroupType{mask});
    }
}

TEST_F(UnitTest, EffectsAreScaledMirroredAndRemovedOnBattleTime) {
    EffectConfig config;
    config.EffectRes = Assets::LoadTemplate("Prefab/Effect/Talent/Zap");
    // A config that is not enabled spawns nothing, even with a valid resource.
    EXPECT_EQ(EffectEntity::Spawn(config, *mSelf), nullptr);

    config.Enable = true;
    config.Scale = 2;
    config.EffectDirection = EffectDirectionType::Froward;
    const auto mine = EffectEntity::Spawn(config, *mSelf)->mEffectObj;
    config.IsAttachUnit = true;
    config.IsAutoDestory = false;
    const auto theirs = EffectEntity::Spawn(config, *mEnemy)->mEffectObj;
    EXPECT_EQ(mine->GetNode().LocalScale().x, 2);
    // The negative x scale mirrors the effect for the enemy, who faces the other way.
    EXPECT_EQ(theirs->GetNode().LocalScale().x, -2);
    EXPECT_TRUE(theirs->GetNode().IsWithin(*ViewOf(*mEnemy)->mModelRoot));

    StepSeconds(2.1f);
    // Only the effect with automatic removal left on disappears by itself.
    EXPECT_FALSE(mine);
    EXPECT_TRUE(theirs);

    config.EffectRes = nullptr;
    EffectEntity::Spawn(config, *mSelf);
    EXPECT_TRUE(Logged("特效配置错误"));
}

TEST_F(UnitTest, AUnitThatIsNoRoosterAnswersFromItsModelAndLeavesWhenItsTimeIsUp) {
    // Both component types are chosen before the view is built, so its unit gets the plain
    // components.
    Battle().mAIComponentType = MakeComponent<DefaultAIComponent>;
    Battle().mBehaviorComponentType = MakeComponent<BehaviorComponent>;
    const auto view = Build(R"(
        <GameUnitView mUnitData="Data/Unit/Unit_Cock" mGroupType="NeutralTeam" mLeftTime="1">
          <Node bind="mModelRoot">
            <AnimationConfig mModeRadius="3" mDefaultAttack="Release2">
              <mAnimationTimes><Item mAnimationType="Release2" mTotalTime="2" mKeyPointTime="0.5"/></mAnimationTimes>
            </AnimationConfig>
          </Node>
        </GameUnitView>)")
                          ->GetComponent<GameUnitView>();
    StepFrames();
    UnitEntity& unit = *view->mUnitEntity;
    EXPECT_FLOAT_EQ(unit.mUnitViewComponent->GetRaduis(), 3 * view->mUnitData->UnitModeScale);
    // DefaultAttack is mapped to Release2, which leaves 2 - 0.5 = 1.5 s after its key point.
    // Attack has no entry of its own and falls back to 1 s.
    EXPECT_EQ(unit.mUnitViewComponent->GetAnimKeyPointLeftTime(AnimationType::DefaultAttack), 1.5f);
    EXPECT_EQ(unit.mUnitViewComponent->GetAnimTotalTime(AnimationType::Attack), 1);

    StepSeconds(4.8f);
    // The unit lives for 1 s and then takes about 4 s to leave, so the view goes between 4.8 s and
    // 5.2 s. A neutral unit leaving does not decide the battle.
    EXPECT_TRUE(unit.mIsDestorying && view);
    StepSeconds(0.4f);
    EXPECT_FALSE(view);
    EXPECT_TRUE(mResults.empty());
}

TEST_F(UnitTest, ABehaviorWrittenAsDataRunsItsActionsAndEnds) {
    const auto behavior = RecordFrom<BehaviorNormal>(R"(
        <BehaviorNormal><mEventData><ActionList>
          <ActionDelayTime DelayTime="0.5"/><Action_CockJumpBack/>
        </ActionList></mEventData></BehaviorNormal>)");
    const float from = X(mSelf);
    auto& run = behavior->CreateExecution({.mBehaviorExcutorUnit = mSelf});
    run.BeginExecute();
    StepSeconds(0.5f);
    // Actions run one after another: during the delay the jump has not moved the unit. Afterwards
    // it lands about 2 further back, and the execution disposes of itself.
    EXPECT_EQ(X(mSelf), from);
    EXPECT_TRUE(StepUntil([&] { return run.IsDisposed; }, 1));
    EXPECT_NEAR(X(mSelf), from - 2, 0.2f);
}

TEST_F(UnitTest, RecordsAreFilledByLabel) {
    BuffDataObject buff;
    buff.AddEventData();
    // The reference points into EventDataList and stays valid only while no further event is
    // added.
    EventData& list = buff.EventDataList.at(0);
    for (const char* label : {"鸡普攻", "no such action", "鸡移动"}) {
        // An unknown label adds nothing, so three attempts leave two actions. Each action learns
        // from its list that a buff runs it.
        list.ActionTypeName = label;
        list.AddAction();
    }
    ASSERT_EQ(list.ActionList.size(), 2u);
    EXPECT_TRUE(dynamic_cast<const Action_CockHeavyAttack*>(list.ActionList[0].get()));
    EXPECT_EQ(list.ActionList[0]->mExcutorUnit.mReason, ActionExcutionReason::Buff);
    EXPECT_EQ(list.ActionList[1]->Label(), EventData::ActionTypeSelect().back());

    buff.TypeName = BuffDataObject::TypeSelect().at(1);
    buff.Add();
    // Adding the same type again is ignored, so a buff holds one expansion of a kind.
    buff.Add();
    EXPECT_EQ(buff.BuffExpandAbilityList.size(), 1u);

    // Works on a copy, so choosing another type does not replace the config in the loaded record.
    SkillDataObject skill = *SkillDataObject::Load("FeiYuBiao");
    const auto authored = skill.SkillTemplateConfig;
    skill.SkillTypeName = "弹丸技能";
    skill.CreateSkillConfig();
    // The same object is kept here, so authored values are not reset. The next label names a
    // different type and does replace it.
    EXPECT_EQ(skill.SkillTemplateConfig, authored);
    skill.SkillTypeName = "爆炸替身";
    skill.CreateSkillConfig();
    EXPECT_EQ(skill.SkillTemplateConfig->InfoLabel, "后跳");
}

TEST_F(UnitTest, ASequenceWaitsBeforeEachOfItsStates) {
    const auto animator = Build(R"(
        <SequenceAnim>
          <mList><Item stateName="Swell"/><Item stateName="Rise" intervalTime="2"/></mList>
          <Animator clips="Anim/BattleBurst"><SpriteRenderer name="Flash"/></Animator>
        </SequenceAnim>)")
                              ->GetComponentInChildren<Animator>();
    // Swell has no interval and plays at once. The 2 s of Rise are waited before it starts, so the
    // switch falls between 1.9 s and 2.1 s.
    StepSeconds(1.9f);
    EXPECT_EQ(animator->StateName(), "Swell");
    StepSeconds(0.2f);
    EXPECT_EQ(animator->StateName(), "Rise");
}

TEST_F(UnitTest, EveryKindOfBulletHitsOnlyTheOtherSideAndThenGoes) {
    for (const std::string kind : {"BulletNormal", "BulletCollider", "BulletInertialTracking"}) {
        Assets::AddText(AssetKind::Xml, "Test/" + kind,
                        fmt::format(R"(<{0}><BoxCollider class="CollisionListener" trigger="true"/></{0}>)", kind));
        auto& bullet = Entity::Create<BulletEntity>();
        std::vector<UnitEntity*> hit;
        bullet.OnHit.Add([&](UnitEntity& unit) { hit.push_back(&unit); });
        BulletConfig config;
        config.mBulletRes = Assets::LoadTemplate("Test/" + kind);
        bullet.InitBullet(config, *mEnemy, mSelf, mEnemy->mPosition(), mSelf->mPosition(), GroupType::EnemyTeam, 0);
        // Waiting for disposal also keeps the callback from writing to hit after this round has
        // ended.
        EXPECT_TRUE(StepUntil([&] { return bullet.IsDisposed; }, 2)) << kind;
        // Exactly one hit, on the target: the bullet starts at its owner's position but must not
        // hit the owner.
        EXPECT_EQ(hit, std::vector{mSelf}) << kind;
    }
}

}  // namespace
}  // namespace gf::Brav::Combat
