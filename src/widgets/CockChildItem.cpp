/*
 * Switches a badge between its bred and wild roots; both are set on each call, so a reused badge
 * drops its former look.
 */
#include "widgets/CockChildItem.h"

#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "model/records/CockInfo.h"

namespace gf {

void CockChildItem::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mChildRoot, mWildRoot, mChildIndex, mChildIndex1);
}

void CockChildItem::InitItem(int generation) {
    // Generation 0 shows mChildIndex; 3 hides it and shows the text "3" instead.
    mChildIndex->SetActive(generation <= 0);
    mChildIndex1->SetActive(generation > 0);
    mChildIndex1->SetText(generation);
    mChildRoot->SetActive(true);
    mWildRoot->SetActive(false);
}

void CockChildItem::InitItem(const MyCockInfo& cock) {
    if (cock.kindType != CockKindType::Wild) return InitItem(cock.childIndex);
    mChildRoot->SetActive(false);
    mWildRoot->SetActive(true);
}

}  // namespace gf
