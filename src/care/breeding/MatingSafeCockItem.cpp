/*
 * Shows a species with the next two steps of its breeding chain, each found by looking up the
 * result of the one before.
 */
#include "care/breeding/MatingSafeCockItem.h"

#include "engine/data/Fields.h"
#include "tables/care/StaticMatingSpecial.h"
#include "widgets/SampleCockItem.h"

namespace gf {

void MatingSafeCockItem::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mCockItem0, mCockItem1, mCockItem2, mArrow0, mArrow1);
}

void MatingSafeCockItem::InitItem(int cockID) {
    const int second = StaticDataInterface::MatingSpecial.GetResultCockID(cockID);
    const int third = StaticDataInterface::MatingSpecial.GetResultCockID(second);
    mCockItem0->InitItem(cockID, 0);
    mCockItem1->InitItem(second, 1);
    mCockItem2->InitItem(third, 2);
    mArrow0->SetActive(true);
    // A lookup that returns the same species ends the chain, so the third card and its arrow are
    // hidden.
    mArrow1->SetActive(third != second);
    mCockItem2->SetActive(third != second);
}

}  // namespace gf
