/*
 * Names the members of a rooster and its talents that GF_FIELDS hands to Fields.
 */
#include "services/LineUp.h"

#include "engine/data/Fields.h"

namespace gf {

void LineUpTalent::Describe(Fields& fields) {
    GF_FIELDS(fields, talentID, talentStar);
}

void LineUpCock::Describe(Fields& fields) {
    GF_FIELDS(fields, UID, ID, propertyGrowingUp, talents, level);
}

}  // namespace gf
