#include "tables/tasks/StaticAchievement.h"

namespace gf {

StaticAchievement::Rows StaticAchievement::GetInfoByType(int type, int type2, int type3) const {
    Rows rows;
    for (const Row& row : mDatas) {
        for (int wanted : {type, type2, type3}) {
            if (row.Type == wanted) rows.push_back(&row);
        }
    }
    return rows;
}

}  // namespace gf
