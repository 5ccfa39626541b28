/*
 * Shows the stars whose index is below the level: level 2 shows 0 and 1, level 0 none.
 */
#include "framework/widgets/StarLevelWidget.h"

#include "engine/data/Fields.h"

namespace gf {

void StarLevelWidget::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mStars);
}

void StarLevelWidget::InitItem(int starLevel) {
    for (int index = 0; index < std::ssize(mStars); ++index) mStars[index]->SetActive(index < starLevel);
}

}  // namespace gf
