/*
 * Casts the skills whose effect comes from elsewhere: a transformation that borrows another
 * species' skill, a buff, and a list of actions. Each settings class makes its own execution,
 * whose Cast starts the borrowed part and then ends the skill. The transformation is the one with
 * state to undo: it changes the unit's model midway, and OnDestroy changes it back however the
 * cast ends.
 */
#include "combat/actions/skills/CompositeSkills.h"

#include "combat/actions/skills/TemplateExecution.h"
#include "combat/engine/abilities/BuffAbilityEntity.h"
#include "combat/engine/core/MasterEntity.h"
#include "combat/engine/data/UnitDataObject.h"
#include "combat/engine/effects/EffectEntity.h"
#include "combat/engine/rooster/CustomGameUnitView.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/assets/Assets.h"
#include "framework/util/RandomHelper.h"
#include "tables/roosters/StaticCock.h"

namespace gf::Brav::Combat {

namespace {

class SkillExecution_Henshin : public ConfiguredExecution<SkillConfig_Henshin> {
public:
    using ConfiguredExecution::ConfiguredExecution;

private:
    // Before the change of form, and again before the borrowed skill.
    static constexpr float kPauseTime = 0.5f;

    void Awake() override { Log::Debug("SkillExecution_Henshin SkillExecution_Henshin SkillExecution_Henshin"); }

    // With no forms to draw from, the skill ends at once, without pose, buff or immunity. Every
    // early return of Transform also comes back to EndExecute.
    Task Cast() override {
        if (!mSkillConfig.mBianShenlist.empty()) co_await Transform();
        EndExecute();
    }

    // The list must not be empty, which Cast checks before it calls Transform.
    BianShenConfig DrawForm() const {
        const BianShenConfig form = RandomHelper::RandomItem(mSkillConfig.mBianShenlist);
        Log::Debug("mSkillConfig.mBianShenlist.Count === {}", mSkillConfig.mBianShenlist.size());
        Log::Debug("bianshenMsg.mCockId === {}", form.mCockId);
        return form;
    }

    // With the default mSkillNeedTime of 2, the form changes after 0.5 s, the borrowed skill
    // starts after 1 s and the cast ends after 3 s. Immunity is taken first and given back by the
    // teardown, so it spans all of this.
    Task Transform() {
        SetImmune(true);
        PlayOncePose();
        if (mSkillConfig.mIsSelfAddBuff && mSkillConfig.mIsNotNeedHited) {
            AddSelfBuff(mSkillConfig.mBuffData, mSkillConfig.mDuration);
        }
        const BianShenConfig form = DrawForm();
        ShowPuff(mSkillConfig.mBianShenStartEffect);
        co_await WaitAsync(kPauseTime);
        const Static_Cock_t* species = TakeForm(form.mCockId);
        if (!species) co_return;
        // Set only after the model has really changed, and before the next wait, so that an
        // interruption from here on still turns the caster back.
        mIsTransformed = true;
        co_await WaitAsync(kPauseTime);
        // A failure skips the remaining wait and the closing effect; the change back still happens
        // in OnDestroy.
        if (!CastBorrowed(species->Skill)) co_return;
        // Ending this cast takes the form and the immunity away, so it has to outlast the borrowed
        // skill.
        co_await WaitAsync(form.mSkillNeedTime);
        ShowPuff(mSkillConfig.mBianShenOverEffect);
    }

    // The effect is not kept in mEffectEntity, so the teardown of this cast does not remove it.
    void ShowPuff(const EffectConfig& effect) const {
        EffectEntity::SpawnIfSet(effect, *mExecutor, mExecutor, mExecutor->mPosition());
    }

    // Null, and logged, when there is no such species or model.
    const Static_Cock_t* TakeForm(int speciesId) const {
        const Static_Cock_t* species = StaticDataInterface::Cocks.GetCock(speciesId);
        // An unknown species gives a null model without a load, so one check covers both failures.
        const Ref<Node> model = species ? Assets::LoadTemplate("Prefab/Cock/" + species->Model) : nullptr;
        if (!model) {
            Log::Error("skill {}: there is no model of species {}", mSkillData.Id, speciesId);
            return nullptr;
        }
        const auto view = mGameUnitView();
        // The scale comes from the unit's own data and not from the species, so it is the same for
        // each form and for the change back.
        view->ChangeMode(*model, view->mUnitData->UnitModeScale);
        return species;
    }

    // It runs beside this cast, and its ability stays on the unit afterwards.
    bool CastBorrowed(const std::string& skillId) {
        auto data = SkillDataObject::Load(skillId);
        if (!data || !data->SkillTemplateConfig) {
            Log::Error("技能文件不存在：{}", skillId);
            return false;
        }
        SkillAbilityEntity& skill = mExecutor->AttachSkillAbility(std::move(data));
        skill.ActivateAbility();
        SkillExecution& cast = *skill.CreateExecution();
        // Target and point are set before BeginExecute, so that the borrowed skill has them from
        // its first step. The point is the opponent's present position, or this cast's own point
        // when there is no opponent.
        cast.mInputTarget = Target();
        cast.mInputPoint = Target() ? Target()->mPosition() : mInputPoint;
        cast.BeginExecute();
        return true;
    }

    // Returns to the species in the view's mSID. This is skipped if the form never changed, the
    // view is gone or the field is being cleared. The base teardown follows and gives back the
    // immunity.
    void OnDestroy() override {
        const auto view = mGameUnitView();
        if (mIsTransformed && view && !World().IsTearingDown()) TakeForm(view->mSID);
        TemplateExecution::OnDestroy();
    }

    bool mIsTransformed = false;
};

class SkillExecution_AddBuff : public ConfiguredExecution<SkillConfig_AddBuff> {
public:
    using ConfiguredExecution::ConfiguredExecution;

private:
    void PlayAnimation() override { PlayOncePose(); }

    // No coroutine of its own: the buff is attached at once, and the task returned is that of the
    // after-cast wait. That wait takes place even if AddBuff found nothing to do.
    Task Cast() override {
        AddBuff(mSkillConfig.mAddBuffData, mSkillConfig.mBuffDuration);
        return EndExecuteWithSkillAfter();
    }

    // Does nothing without a buff or, for a buff meant for the opponent, without an opponent.
    // Caster, level and duration are set before ActivateAbility, so that the buff starts with
    // them. A duration of 0 differs from AddSelfBuff, where it means the rest of the fight.
    void AddBuff(const std::shared_ptr<const BuffDataObject>& buffData, float duration) {
        UnitEntity* receiver = mSkillConfig.mIsSelf ? mExecutor : Target();
        if (!buffData || !receiver) return;
        BuffAbilityEntity& buff = receiver->AttachBuffAbility(buffData);
        buff.mCasterUnit = mExecutor;
        buff.mLevel = mSkillAbility.mLevel;
        if (duration != 0) buff.mLifeTime = duration;
        buff.ActivateAbility();
    }
};

class SkillExecution_ActionList : public ConfiguredExecution<SkillConfig_ActionList> {
public:
    using ConfiguredExecution::ConfiguredExecution;

private:
    Task Cast() override {
        // Null means that there is nothing to run, and the skill ends at once. Otherwise
        // HoldAction ties the actions to this cast, so that an interruption ends them as well.
        if (auto* actions = CreateEventExecution(mSkillConfig.mEventData, *mExecutor, mInputTarget, mInputPoint)) {
            actions->BeginExecute();
            co_await HoldAction(*actions);
        }
        EndExecute();
    }
};

}  // namespace

void BianShenConfig::Describe(Fields& fields) {
    GF_FIELDS(fields, mCockId, mSkillNeedTime);
}

void SkillConfig_Henshin::Describe(Fields& fields) {
    SkillConfigBase::Describe(fields);
    GF_FIELDS(fields, mIsSelfAddBuff, mIsNotNeedHited, mBuffData, mDuration, mBianShenlist, mBianShenStartEffect,
              mBianShenOverEffect);
}

SkillExecution& SkillConfig_Henshin::CreateExecution(SkillAbilityEntity& ability) const {
    return MakeSkillExecution<SkillExecution_Henshin>(ability, *this);
}

void SkillConfig_AddBuff::Describe(Fields& fields) {
    SkillConfigBase::Describe(fields);
    GF_FIELDS(fields, mIsSelf, mAddBuffData, mBuffDuration);
}

SkillExecution& SkillConfig_AddBuff::CreateExecution(SkillAbilityEntity& ability) const {
    return MakeSkillExecution<SkillExecution_AddBuff>(ability, *this);
}

void SkillConfig_ActionList::Describe(Fields& fields) {
    SkillConfigBase::Describe(fields);
    GF_FIELDS(fields, mEventData);
}

SkillExecution& SkillConfig_ActionList::CreateExecution(SkillAbilityEntity& ability) const {
    return MakeSkillExecution<SkillExecution_ActionList>(ability, *this);
}

}  // namespace gf::Brav::Combat
