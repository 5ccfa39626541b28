/*
 * Flips a toggle on a click and shows one of two sets of nodes to match. The group stores no
 * current toggle: it searches its children each time, so the toggles' own mOn is the single
 * record.
 */
#include "engine/ui/Toggle.h"

#include "engine/data/Fields.h"
#include "engine/scene/Node.h"

namespace gf {

void ToggleGroup::Describe(Fields& fields) {
    fields.Add("allowNone", mAllowNone);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : GetNode().GetComponentsInChildren<Toggle>()) {
        // Passes over toggles that belong to a nested group.
        if (toggle->IsOn() && toggle->Group() == this) return toggle;
    }
    return nullptr;
}

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.AddAll("on, change, shownWhenOn, shownWhenOff", mOn, mChanged, mShownWhenOn, mShownWhenOff);
}

Ref<ToggleGroup> Toggle::Group() const {
    return GetNode().GetComponentInParent<ToggleGroup>();
}

void Toggle::Awake() {
    Control::Awake();
    ShowState();
}

void Toggle::OnClick() {
    const ToggleGroup* group = Group();
    // The allowNone rule binds clicks only; SetOn(false) from code can still empty the group.
    if (!mOn || !group || group->AllowsNone()) SetOn(!mOn);
}

void Toggle::Set(bool on, bool notify) {
    if (on == mOn) return;
    if (const ToggleGroup* group = Group(); on && group) {
        // Runs while mOn is still false, so the search cannot find this toggle itself.
        if (Toggle* previous = group->ActiveToggle()) previous->Set(false, notify);
    }
    mOn = on;
    ShowState();
    if (notify) mChanged.Raise(on);
}

void Toggle::ShowState() {
    for (const Ref<Node>& node : mShownWhenOn) node->SetActive(mOn);
    for (const Ref<Node>& node : mShownWhenOff) node->SetActive(!mOn);
}

}  // namespace gf
