/*
 * Gives skill tests a caster and a target at a set distance, a way to cast a record, and a list of
 * what a skill left in the fight. Face has to come first: it starts a new fight and sets the two
 * pointers that the other helpers use. Cast or CastTemplate follows, then the test steps time and
 * reads Leftovers.
 */
#pragma once

#include "combat/FightTest.h"
#include "combat/engine/abilities/SkillAbilityEntity.h"
#include "combat/engine/actions/ActionExecutionEntity.h"
#include "combat/engine/effects/EffectEntity.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"

namespace gf::Brav::Combat {

// A duel in which one side casts at the other.
class SkillTest : public FightTest {
protected:
    // So much that no skill knocks anyone down.
    static constexpr int kPlentyOfHp = 100000;
    // Longer than any skill, buff or projectile lasts.
    static constexpr float kSettleTime = 10;

    // A fresh fight with `gap` between the two bodies.
    void Face(bool casterIsSelf, float gap) {
        Director().PreBattle();
        // Counts the player's one revive as used, so a player who goes down loses the fight and no
        // offer pauses it.
        Director().mIsSelfReborn = true;
        StepFrames();
        StartFight();
        mCaster = casterIsSelf ? mSelf : mEnemy;
        mTarget = casterIsSelf ? mEnemy : mSelf;
        for (UnitEntity* unit : {mSelf, mEnemy}) Set(unit, AttributeType::MaxHPBase, kPlentyOfHp);
        // With a gap of 2, a caster at 0 that faces right gets its target at 4.2, and one that
        // faces left at -4.2.
        MoveTo(mTarget, X(mCaster) + (kCockWidth + gap) * mCaster->Forward());
        StepFrames(2);
    }

    void Cast(std::shared_ptr<const SkillDataObject> skill) {
        BehaviorOf(*mCaster).mSkill = &mCaster->AttachSkillAbility(std::move(skill));
        BehaviorOf(*mCaster).ReleaseSkill();
        // On failure this returns from Cast alone. The calling test goes on.
        ASSERT_TRUE(IsCasting());
    }

    // A skill of the template `kind`, without waits before or after.
    void CastTemplate(std::string_view kind, std::string_view attributes, std::string_view children = "") {
        // `kind` completes the class name, `attributes` go inside the opening tag and `children`
        // between the tags. All are inserted unescaped, so they must be valid XML.
        Cast(RecordFrom<SkillDataObject>(fmt::format(
            R"(<SkillDataObject mBehindShakeTime="0" mAfterShakeTime="0"><SkillTemplateConfig class="SkillConfig_{}" {}>{})"
            "</SkillTemplateConfig></SkillDataObject>",
            kind, attributes, children)));
    }

    bool IsCasting() const { return BehaviorOf(*mCaster).mAttackType == AttackType::SkillAttack; }
    // Identifies a model by the sprite paths of its images, joined in visiting order.
    static std::string ModelOf(const UnitEntity* unit) {
        std::string names;
        ViewOf(*unit)->mModelRoot->FindDescendant("Figure")->VisitComponents([&](gf::Component& part) {
            if (const auto* image = dynamic_cast<Image*>(&part)) names += image->GetSprite().Path();
        });
        return names;
    }

    // Everything of a skill that is still there, in words.
    std::string Leftovers() const {
        std::string found;
        ListEntities(Entity::Master(), found);
        for (const Ref<Node>& node : Battle().mBattleRoot->Children()) {
            // The views of the fighters are the only objects that belong under the battle root
            // between skills.
            if (!node->GetComponent<CustomGameUnitView>()) found += " object " + node->Name();
        }
        for (const UnitEntity* unit : Battle().AllUnits()) {
            const auto view = ViewOf(*unit);
            if (unit->StatusCount(StatusType::ImmuneDamage) != 0) found += " immunity";
            // Compares with the default, so a test that sets another AttackPower cannot use this
            // list.
            if (Get(unit, AttributeType::AttackPower) != kAttack) found += " attack power";
            if (view->mModelRoot->LocalPosition() != Vec3(0) || view->mModelRoot->Rotation() != 0) found += " lift";
            for (const char* flag : {"Release", "ReleaseSpecialLoop", "Moving"}) {
                if (view->mAnimator->Flag(flag)) found += fmt::format(" pose {}", flag);
            }
        }
        // A hit slows time for an instant, and that has to be over too.
        if (Time::Scale() != 1) found += " time scale";
        return found;
    }

    // Not owned. Both point to fighters of the current fight and are replaced by the next Face.
    UnitEntity* mCaster = nullptr;
    UnitEntity* mTarget = nullptr;

private:
    // The distance between the two centres when the bodies just touch.
    static constexpr float kCockWidth = 2.2f;

    // Fighters and their attached skills are allowed, but their children are still visited, so an
    // execution that hangs below a skill is found.
    static void ListEntities(const Entity& parent, std::string& found) {
        for (const Entity* entity : parent.Children()) {
            const bool belongs =
                dynamic_cast<const UnitEntity*>(entity) || dynamic_cast<const SkillAbilityEntity*>(entity);
            if (!belongs) found += fmt::format(" entity {}", ShortTypeName(typeid(*entity)));
            ListEntities(*entity, found);
        }
    }
};

}  // namespace gf::Brav::Combat
