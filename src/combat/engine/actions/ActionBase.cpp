/*
 * Gives action records their described fields, their label and rank from the registry, and a
 * default execution. EventData's tool functions use the same registry to list the labels and to
 * append a chosen action.
 */
#include "combat/engine/actions/ActionBase.h"

#include <fmt/core.h>

#include "combat/engine/actions/ActionExecutionEntity.h"
#include "combat/engine/data/RegistryAttribute.h"
#include "engine/data/Fields.h"

namespace gf::Brav::Combat {

void ActionBase::Describe(Fields& fields) {
    GF_FIELDS(fields, Enable, mWaitEnd, mExcutorUnit);
}

std::string ActionBase::Label() const {
    return ActionAttribute::Of(*this).Type;
}

int ActionBase::ActionType() const {
    return ActionAttribute::Of(*this).Order;
}

ActionExecutionEntity& ActionBase::CreateExecution(const ExecData& execData) const {
    return Entity::Create<ActionExecutionEntity>().Assign(*this, execData);
}

void ActionTag::Describe(Fields& fields) {
    ActionBase::Describe(fields);
    GF_FIELDS(fields, Tag);
}

void ActionDelayTime::Describe(Fields& fields) {
    ActionBase::Describe(fields);
    GF_FIELDS(fields, IsRandomTime, DelayTime, DelayTimeMin, DelayTimeMax);
}

std::string ActionDelayTime::Label() const {
    return fmt::format("延迟时间：[{}]秒", DelayTime);
}

void EventData::Describe(Fields& fields) {
    GF_FIELDS(fields, IsEventTrigger, EventExecType, ExecInterval, EventTriggerType, ActionList);
}

std::vector<std::string> EventData::ActionTypeSelect() {
    return ActionAttribute::Labels();
}

void EventData::AddAction() {
    // The exchange puts the choice back to kNoActionChosen whether or not an action is created.
    const auto action = ActionAttribute::CreateByLabel(std::exchange(ActionTypeName, kNoActionChosen));
    if (!action) return;
    // A new action's finder has the reason Behavior. In a skill's or buff's list it must take the
    // list's reason, or it would look for its executor among the wrong units.
    action->mExcutorUnit.mReason = mReason;
    ActionList.push_back(action);
}

}  // namespace gf::Brav::Combat
