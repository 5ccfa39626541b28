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
    // The name that authors know the action by, and its rank in their list.
    virtual std::string Label() const;
    // A child of the root, not yet begun. An override returns MakeExecution<ItsExecution>(*this, execData).
    // The control steps keep this one, which ends on its first tick.
    virtual ActionExecutionEntity& CreateExecution(const ExecData& execData) const;

    bool Enable = true;
    // Whether an action list waits for this action before its next step.
    bool mWaitEnd = true;
    // Who performs it. In a skill's list give it the reason SkillRelease, in a buff's list Buff.
    UnitFinder mExcutorUnit{ActionExcutionReason::Behavior};

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    int ActionType() const;
};

// A named place in an action list.
struct ActionTag : ActionBase {
    void Describe(Fields& fields) override;

    std::string Tag;
};

// Goes on after the place of that name.
struct ActionGotoTag : ActionTag {};

struct ActionDelayTime : ActionBase {
    void Describe(Fields& fields) override;
    std::string Label() const override;

    bool IsRandomTime = false;
    float DelayTime = 0;
    float DelayTimeMin = 0;
    float DelayTimeMax = 0;
};

// An action list, and for a buff also when to run it.
struct EventData : ExcutionReason {
    static constexpr const char* kNoActionChosen = "(添加动作)";

    using ExcutionReason::ExcutionReason;
    void Describe(Fields& fields);

    // It belongs to a buff, which runs it by its EventExecType.
    bool IsEventTrigger = false;
    Combat::EventExecType EventExecType = Combat::EventExecType::Now;
    float ExecInterval = 1;
    Combat::EventTriggerType EventTriggerType{};
    std::vector<std::shared_ptr<const ActionBase>> ActionList;
    std::string ActionTypeName = kNoActionChosen;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void AddAction();
    // For tools: the labels of all actions, and appending the one that ActionTypeName names, with this list's reason.
    static std::vector<std::string> ActionTypeSelect();
    // Whether ExecInterval, and EventTriggerType, mean anything here.
    bool IsShow_ExecInterval() const { return IsEventTrigger && EventExecType == Combat::EventExecType::Interval; }
    bool IsShow_EventTriggerType() const { return IsEventTrigger && EventExecType == Combat::EventExecType::Event; }
};

}  // namespace gf::Brav::Combat
