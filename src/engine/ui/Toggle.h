#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace gf {

class Toggle;

// Keeps at most one of the toggles below its node on. The old one reports off before the new one reports on.
// Layout field: allowNone (a click may switch the last one off).
class ToggleGroup : public Component {
public:
    void Describe(Fields& fields) override;

    bool AllowsNone() const { return mAllowNone; }
    Ref<Toggle> ActiveToggle() const;

private:
    bool mAllowNone = false;
};

// Layout fields: on; change (its flag is the new state); shownWhenOn and shownWhenOff (nodes).
class Toggle : public Control {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return mOn; }
    // Raises Changed when the state changes.
    void SetOn(bool on) { Set(on, true); }
    void SetOnWithoutNotify(bool on) { Set(on, false); }
    Event& Changed() { return mChanged; }
    // The nearest above it.
    Ref<ToggleGroup> Group() const;

protected:
    void Awake() override;

private:
    void OnClick() override;
    void Set(bool on, bool notify);
    void ShowState();

    Event mChanged;
    std::vector<Ref<Node>> mShownWhenOn, mShownWhenOff;
    bool mOn = false;
};

}  // namespace gf
