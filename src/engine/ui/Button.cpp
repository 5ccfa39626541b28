#include "engine/ui/Button.h"

#include "engine/data/Fields.h"

namespace gf {

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("click", mClicked);
}

void Button::OnClick() {
    ++sClickCount;
    sLastClicked = this;
    mClicked.Raise();
}

}  // namespace gf
