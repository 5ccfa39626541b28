/*
 * Loads the special breedings and combines them with the rooster table to judge a pair. Rows are
 * keyed by ID, but the queries here search by the first parent's species.
 */
#include "tables/care/StaticMatingSpecial.h"
#include "engine/data/Fields.h"
#include "tables/roosters/StaticCock.h"

namespace gf {

StaticMatingSpecial::StaticMatingSpecial() : KeyedTable("MatingSpecial.csv", "ID", &Row::ID) {}
void Static_MatingSpecial_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Cock, Generation, MatingResult, Probability);
}

int StaticMatingSpecial::GetResultCockID(int cockID) const {
    const Row* row = GetMatingSpecialData(cockID);
    return row ? row->MatingResult : cockID;
}

bool StaticMatingSpecial::IsSpecialCock(int cockID1, int cockID2) const {
    const Static_Cock_t* first = StaticDataInterface::Cocks.GetCock(cockID1);
    const Static_Cock_t* second = StaticDataInterface::Cocks.GetCock(cockID2);
    // Breed means an equal name, so two different species ids can match. Only the first parent's
    // row is looked up, so swapping the parents can change the answer. An unknown species gives
    // false.
    return first && second && first->Name == second->Name && GetMatingSpecialData(cockID1);
}

}  // namespace gf
