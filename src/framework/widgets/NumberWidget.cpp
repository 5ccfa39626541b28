/*
 * Peels digits off from the ones upwards, so 205 fills its places with 5, 0 and 2 and hides the
 * rest.
 */
#include "framework/widgets/NumberWidget.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"

namespace gf {

void NumberWidget::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mNumbers, mNumberSprites);
}

void NumberWidget::InitNumber(int number) {
    mNumber = number;
    // Zero counts as a digit here, so it shows one 0.
    bool hasDigit = number >= 0;
    for (const Ref<Image>& place : mNumbers) {
        place->SetActive(hasDigit);
        if (!hasDigit) continue;
        place->SetSprite(mNumberSprites.at(number % 10));
        place->SetNativeSize();
        number /= 10;
        hasDigit = number > 0;
    }
}

}  // namespace gf
