#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace gf {

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("click", mClicked);
}

void Button::OnClick() {
    ++sClickCount;
    sLastClicked = this;
    // Asked before the handlers run, since they may destroy this button and what it calls.
    sLastClickWasQuiet = std::ranges::any_of(mClicked.Bindings(), [](const Event::Binding& binding) {
        return binding.target && Fields::Of(*binding.target).IsQuietHandler(binding.handler);
    });
    mClicked.Raise();
}

}  // namespace gf
