#pragma once

#include <string>
#include <vector>

#include "combat/engine/data/Finders.h"
#include "engine/data/Record.h"

namespace gf::Brav::Combat {

class ActionExecutionEntity;
struct ExecData;

// One step that a unit performs, as data. The class of the record decides which execution carries it out.
struct ActionBase : Record {
    void Describe(Fields& fields) override;
    // The name that authors know the action by.
    virtual std::string Label() const = 0;
    // A child of the root, not yet begun. An override returns MakeExecution<ItsExecution>(*this, execData).
    // The control steps keep this one, which ends on its first tick.
    virtual ActionExecutionEntity& CreateExecution(const ExecData& execData) const;

    bool Enable = true;
    // Whether an action list waits for this action before its next step.
    bool mWaitEnd = true;
    // Who performs it. In a skill's list give it the reason SkillRelease, in a buff's list Buff.
    UnitFinder mExcutorUnit{.mReason = ActionExcutionReason::Behavior};
};

// A named place in an action list.
struct ActionTag : ActionBase {
    void Describe(Fields& fields) override;
    std::string Label() const override { return "添加标签"; }

    std::string Tag;
};

// Goes on after the place of that name.
struct ActionGotoTag : ActionTag {
    std::string Label() const override { return "跳转标签"; }
};

struct ActionDelayTime : ActionBase {
    void Describe(Fields& fields) override;
    std::string Label() const override;

    bool IsRandomTime = false;
    float DelayTime = 0;
    float DelayTimeMin = 0;
    float DelayTimeMax = 0;
};

// An action list, and for a buff also when to run it.
struct EventData {
    void Describe(Fields& fields);

    Combat::EventExecType EventExecType = Combat::EventExecType::Now;
    float ExecInterval = 1;
    Combat::EventTriggerType EventTriggerType{};
    std::vector<std::shared_ptr<const ActionBase>> ActionList;
};

}  // namespace gf::Brav::Combat
