/*
 * Binds CockGeneration.csv to its row type, keyed by the Generation column, so that a bloodline's
 * limits are looked up by generation number.
 */
#include "tables/roosters/StaticCockGeneration.h"

#include "engine/data/Fields.h"

namespace gf {

StaticCockGeneration::StaticCockGeneration() : KeyedTable("CockGeneration.csv", "Generation", &Row::Generation) {}
void Static_CockGeneration_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, Generation, MaxQualifications, PromoteQualifications, AssistantLevel, AssistantQualifications,
              MatingTime);
}

}  // namespace gf
