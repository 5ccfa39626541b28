/*
 * Binds Skill.csv to its row type; the ID key is text here, not a number.
 */
#include "tables/roosters/StaticSkill.h"

#include "engine/data/Fields.h"

namespace gf {

StaticSkill::StaticSkill() : KeyedTable("Skill.csv", "ID", &Row::ID) {}
void Static_Skill_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Name, Icon, Description, GoodRangeMin, GoodRangeMax, Remark);
}

}  // namespace gf
