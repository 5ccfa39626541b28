#include "tables/care/StaticMatingSpecial.h"
#include "tables/roosters/StaticCock.h"

namespace gf {

int StaticMatingSpecial::GetResultCockID(int cockID) const {
    const Row* row = GetMatingSpecialData(cockID);
    return row ? row->MatingResult : cockID;
}

bool StaticMatingSpecial::IsSpecialCock(int cockID1, int cockID2) const {
    const Static_Cock_t* first = StaticDataInterface::Cocks.GetCock(cockID1);
    const Static_Cock_t* second = StaticDataInterface::Cocks.GetCock(cockID2);
    return first && second && first->Name == second->Name && GetMatingSpecialData(cockID1);
}

}  // namespace gf
