/*
 * Binds Achievement.csv to its row type, keyed by ID, and gathers rows by task type.
 */
#include "tables/tasks/StaticAchievement.h"

#include "engine/data/Fields.h"

namespace gf {

StaticAchievement::StaticAchievement() : KeyedTable("Achievement.csv", "ID", &Row::ID) {}
void Static_Achievement_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Tittle, Type, Remark, CompleteCondition, CompleteNumber, Power, Architecture, commodity,
              Slingshot, Image, RemarkTip);
}

StaticAchievement::Rows StaticAchievement::GetInfoByType(int type, int type2, int type3) const {
    Rows rows;
    // Results keep the table's order and point into mDatas. With arguments 5, 5 and 7, a row of
    // type 5 appears twice.
    for (const Row& row : mDatas) {
        for (int wanted : {type, type2, type3}) {
            if (row.Type == wanted) rows.push_back(&row);
        }
    }
    return rows;
}

}  // namespace gf
