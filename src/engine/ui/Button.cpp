#include "engine/ui/Button.h"

#include "engine/data/Fields.h"

namespace gf {

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("click", mClicked);
}

}  // namespace gf
