/*
 * Hands the members of the three attribute records to Fields: a single value for the first two,
 * the whole per-star list for the levelled one.
 */
#include "combat/engine/data/AttributeRecords.h"

#include "engine/data/Fields.h"

namespace gf::Brav::Combat {

void AttributeValue::Describe(Fields& fields) {
    GF_FIELDS(fields, AttributeType, Value);
}

void AttributeModify::Describe(Fields& fields) {
    GF_FIELDS(fields, NumericType, OperatorType, Value);
}

void AttributeModifyWithLevel::Describe(Fields& fields) {
    GF_FIELDS(fields, NumericType, OperatorType, Values);
}

}  // namespace gf::Brav::Combat
