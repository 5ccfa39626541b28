#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_MatingSpecial_t {
    int ID = 0;
    int Cock = 0;        // The first parent's species.
    int Generation = 0;  // The generation from which the chance is full.
    int MatingResult = 0;
    float Probability = 0;  // The full chance in percent.

    void ListColumns(Fields& fields);
};

// The species that two roosters of one breed can give. Of several rows for one parent, the first holds.
class StaticMatingSpecial : public KeyedTable<Static_MatingSpecial_t> {
public:
    StaticMatingSpecial();

    const std::vector<Row>& GetAllDatas() const { return mDatas; }
    const Row* GetMatingSpecialData(int cockID) const { return First(Equals(&Row::Cock, cockID)); }
    // `cockID` itself when it has no special breeding.
    int GetResultCockID(int cockID) const;
    // Whether the two are of one breed and the first has a special breeding.
    bool IsSpecialCock(int cockID1, int cockID2) const;

    // Whether the species is itself the outcome of a special breeding.
    bool IsSpecialCock(int resultCockId) const { return IsAgainMating(resultCockId); }
    bool IsAgainMating(int cockID) const { return Count(&Row::MatingResult, cockID) > 0; }
};

namespace StaticDataInterface {
extern StaticMatingSpecial MatingSpecial;
}  // namespace StaticDataInterface

}  // namespace gf
