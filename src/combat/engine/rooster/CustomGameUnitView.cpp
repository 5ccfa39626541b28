/*
 * Prepares a rooster's view for battle and fills its unit with the numbers and abilities it fights
 * with. InitUnit binds the model, turns it and then hands over to the base class; OnInitAfter
 * writes the director's stats and the species' values into the attributes. OnGameStart then
 * balances a campaign fight before it attaches the skill and talents. BindModel caches the
 * animator, point config and hit boxes of the current model, so it has to run again after each
 * model change. Contacts of those boxes go from here to the behaviour component.
 */
#include "combat/engine/rooster/CustomGameUnitView.h"

#include "combat/engine/BattleContext.h"
#include "combat/engine/BattleDirector.h"
#include "combat/engine/abilities/BuffAbilityEntity.h"
#include "combat/engine/abilities/SkillAbilityEntity.h"
#include "combat/engine/rooster/AttackListenner.h"
#include "combat/engine/rooster/CustomAIComponent.h"
#include "combat/engine/rooster/CustomBehaviorComponent.h"
#include "combat/engine/rooster/DamageRule.h"
#include "combat/engine/units/AttributeComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "combat/engine/view/AnimationConfig.h"
#include "combat/engine/view/FallNumCtrl.h"
#include "combat/engine/view/UnitViewComponent.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "tables/roosters/StaticCock.h"
#include "tables/roosters/StaticTalent.h"

namespace gf::Brav::Combat {

namespace {

// Moves the node to the other side of its parent and leaves its scale alone, so a gauge changes
// sides without its digits being mirrored.
void NegateLocalX(Node& node) {
    node.SetLocalPosition(node.LocalPosition() * Vec3(-1, 1, 1));
}

}  // namespace

// The view component itself must exist; a missing view or one of another type gives an empty
// reference through the cast.
Ref<CustomGameUnitView> ViewOf(const UnitEntity& unit) {
    return dynamic_cast<CustomGameUnitView*>(unit.mUnitViewComponent->mUnitView.Get());
}

void CustomGameUnitView::Describe(Fields& fields) {
    UnitViewBase::Describe(fields);
    GF_FIELDS(fields, mRigidbody2D, mFallNumWidget, mFallTimeAnimator);
}

void CustomGameUnitView::UpdateMode(const Node& model, float scale) {
    UnitViewBase::UpdateMode(model, scale);
    BindModel();
    FaceOpponent();
}

// Calls the base version directly and leaves out FaceOpponent, which would mirror the body box's
// offset back if the root's scale were positive again. The new model brings its own Animator, so
// the battle's time scale has to be set on it.
void CustomGameUnitView::ChangeMode(const Node& model, float scale) {
    UnitViewBase::UpdateMode(model, scale);
    BindModel();
    UpdateAnimSpeed();
}

Ref<Node> CustomGameUnitView::GetPointObject(ViewPointType type) const {
    return mAnimationConfig ? mAnimationConfig->GetModelPoint(type) : UnitViewBase::GetPointObject(type);
}

void CustomGameUnitView::FaceOpponent() {
    // A negative x scale means already mirrored. UpdateMode and InitUnit both come here, and
    // without this test the second call would turn the rooster back.
    if (!IsSelfTeam() || mModelRoot->LocalScale().x < 0) return;
    mModelRoot->SetLocalScale(mModelRoot->LocalScale() * Vec3(-1, 1, 1));
    // The body's box is on the view's own node, outside the mirrored model root, so its offset is
    // mirrored by hand: an x of 0.3 becomes -0.3.
    const auto body = GetComponent<BoxCollider>();
    body->SetOffset(body->Offset() * Vec2(-1, 1));
}

void CustomGameUnitView::BindModel() {
    mAnimator = mModelRoot->GetComponentInChildren<Animator>();
    mAnimationConfig = mModelRoot->GetComponentInChildren<AnimationConfig>();
    // The body's box is on the view's own node, so this covers that node too.
    for (const auto& box : GetNode().GetComponentsInChildren<BoxCollider>()) {
        box->GetNode().SetLayer(IsSelfTeam() ? "SelfUnit" : "EnemyUnit");
    }
    mColliderListennerList = GetNode().GetComponentsInChildren<AttackListenner>();
    for (const auto& listener : mColliderListennerList) {
        // WhileAlive ties the callback to this view, which a listener might outlast. A contact
        // that comes before the view has its unit is ignored.
        listener->OnTriggerEnterCB = WhileAlive(this, [this](ColliderType, Vec2 point) {
            if (mUnitEntity) BehaviorOf(*mUnitEntity).OnAttack(point);
        });
    }
    // Needs the list filled just above. It leaves the hit boxes off until an attack opens a
    // window.
    StopAttackCheck();
}

void CustomGameUnitView::InitUnit() {
    // First, because in a running battle the base class goes straight on to OnGameStart.
    BindModel();
    FaceOpponent();
    if (mGroupType == GroupType::EnemyTeam) {
        NegateLocalX(mFallNumWidget->GetNode());
        NegateLocalX(mFallTimeAnimator->GetNode());
    }
    UnitViewBase::InitUnit();
}

void CustomGameUnitView::OnInitAfter() {
    using enum AttributeType;
    UnitEntity& unit = *mUnitEntity;
    AttributeComponent& attributes = *unit.mAttributeComponent;
    // Without stats in the record, these attributes keep the values they had.
    if (const auto stats = unit.Battle().mDirector->RecordOf(*this).stats) {
        attributes.Set(MaxHPBase, Truncate(stats->hp));
        // With stats->hp at 1250.7 and a mStartHp of 400, MaxHPBase becomes 1250 and Hp 400; with
        // -1 both become 1250. A carried-over 0 counts as a real value.
        attributes.Set(Hp, mStartHp >= 0 ? mStartHp : Truncate(stats->hp));
        attributes.Set(AttackPowerBase, Truncate(stats->attack));
        attributes.Set(DefenseBase, Truncate(stats->defense));
        attributes.Set(MomentumBase, Truncate(stats->momentum));
    }
    // Raised after both Hp values are set, so that a listener reads the new ones.
    unit.Battle().RaiseHpChanged(unit);

    const Static_Cock_t* species = StaticDataInterface::Cocks.GetCock(mSID);
    if (!species) return;
    // The table's numbers are cast unchecked, so they must match the values of AttackType.
    BehaviorOf(unit).mNormalAttackList = {static_cast<AttackType>(species->Attack1),
                                          static_cast<AttackType>(species->Attack2)};
    attributes.Set(CritProbabilityBase, Truncate(species->CritProbability));
    attributes.Set(CritMultiplierBase, Truncate(species->CritDamage));
    attributes.Set(MoveSpeedBase, species->Speed);
}

void CustomGameUnitView::OnGameStart() {
    // Comes before this rooster's own talents are attached, so the factor doesn't multiply what
    // they add.
    if (!Director().IsPvpFight()) BalanceCampaignFight();
    const Static_Cock_t* species = StaticDataInterface::Cocks.GetCock(mSID);
    if (!species) return;
    AttachSkill(species->Skill);
    AttachTalents();
    if (mGroupType == GroupType::EnemyTeam) ChooseDifficulty();
    if (species->SkillSpeed > 0) mAnimator->SetNumber("ReleaseSpeed", species->SkillSpeed);
    UpdateAnimSpeed();
    // A carried-over rooster may start with Hp already lost, so its gauge is brought up to date
    // before the first hit.
    if (mStartHp >= 0) UpdateFallNum(false);
}

// The stronger rooster grows stronger still, so that a lead in fight power tells.
void CustomGameUnitView::BalanceCampaignFight() {
    using enum AttributeType;
    UnitEntity& unit = *mUnitEntity;
    const UnitEntity* opponent = unit.Battle().FindFirstEnemyUnit(mGroupType);
    if (!opponent) return;
    // Each rooster asks for itself, with its own power first. The weaker one gets 1 and leaves at
    // the next line, so one side at most is changed.
    const float factor = DamageRule::BalanceFactor(Director().FightPowerOf(unit), Director().FightPowerOf(*opponent));
    if (factor == 1) return;
    AttributeComponent& attributes = *unit.mAttributeComponent;
    // Hp is scaled along with MaxHPBase to keep the filled share: at a factor of 1.25, 400 of 1000
    // becomes 500 of 1250.
    for (const AttributeType key : {Hp, MaxHPBase, AttackPowerBase, DefenseBase, MomentumBase}) {
        attributes.Set(key, Truncate(static_cast<float>(attributes[key]) * factor));
    }
    Log::Debug("属性修正比例：{0}", factor);
}

void CustomGameUnitView::AttachSkill(const std::string& skillId) {
    auto data = SkillDataObject::Load(skillId);
    if (!data) {
        Log::Error("技能文件不存在：{}", skillId);
        return;
    }
    SkillAbilityEntity& skill = mUnitEntity->AttachSkillAbility(std::move(data));
    // The behaviour keeps a plain pointer, set before activation. If the record fails to load, the
    // pointer is left as it was.
    BehaviorOf(*mUnitEntity).mSkill = &skill;
    skill.ActivateAbility();
}

// The row only chooses the folder: talent 12 loads Data/Buff/Card/Buff_12 if IsCard is not 0,
// otherwise Data/Buff/Talent/Buff_12.
std::shared_ptr<const BuffDataObject> CustomGameUnitView::TalentBuff(const Static_Talent_t& row,
                                                                     const std::string& talentID) {
    return Assets::LoadRecord<BuffDataObject>(
        fmt::format("Data/Buff/{}/Buff_{}", row.IsCard != 0 ? "Card" : "Talent", talentID));
}

void CustomGameUnitView::AttachTalents() {
    for (const FighterRecord::Talent& talent : Director().RecordOf(*this).talents) {
        const Static_Talent_t* row = StaticDataInterface::Talent.GetTalent(talent.talentID);
        if (!row) {
            Log::Error("天赋不存在：{}", talent.talentID);
            // A talent without a row or record is logged and skipped; the rest are still attached.
            continue;
        }
        auto data = TalentBuff(*row, talent.talentID);
        if (!data) {
            Log::Error("天赋数据不存在：{}", talent.talentID);
            continue;
        }
        BuffAbilityEntity& buff = mUnitEntity->AttachBuffAbility(std::move(data));
        // The mark and the level go in before activation, because a talent may start at once, take
        // its delays from the level, and check the mark when it runs out.
        buff.mIsTanlent = true;
        buff.mLevel = talent.talentStar;
        buff.ActivateAbility();
    }
}

void CustomGameUnitView::ChooseDifficulty() {
    // Without a difficulty from the director, the AI keeps the level it has.
    if (const auto difficulty = Director().OpponentDifficulty()) AIOf(*mUnitEntity).mAIDifficultyLevel = *difficulty;
}

// Goes through the unit, so it may be called only once mUnitEntity is set.
BattleDirector& CustomGameUnitView::Director() const {
    return *mUnitEntity->Battle().mDirector;
}

}  // namespace gf::Brav::Combat
