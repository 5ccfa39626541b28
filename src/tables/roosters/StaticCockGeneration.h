#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_CockGeneration_t {
    int Generation = 0;
    int MaxQualifications = 0;        // The growth cap.
    int PromoteQualifications = 0;    // Growth gained on entering this generation, before a random factor.
    int AssistantLevel = 0;           // The level that the second parent needs.
    int AssistantQualifications = 0;  // The total growth that the second parent needs.
    int MatingTime = 0;               // Seconds.

    void ListColumns(Fields& fields);
};

// What each generation of a bloodline can reach, and what breeding from it takes.
class StaticCockGeneration : public KeyedTable<Static_CockGeneration_t> {
public:
    StaticCockGeneration();

    const Row* GetCockGeneration(int generationIndex) const { return Find(generationIndex); }
    // A generation beyond the table breeds as slowly as the slowest.
    int GetCockGenerationCoolTime(int generationIndex) const {
        const Row* row = Find(generationIndex);
        return row ? row->MatingTime : Greatest(&Row::MatingTime);
    }
};

namespace StaticDataInterface {
extern StaticCockGeneration CockGeneration;
}  // namespace StaticDataInterface

}  // namespace gf
