#pragma once

#include <cstdint>
#include <optional>

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_DrawLoop_t {
    int Id = 0;  // 1 to N for the first pass; above 1000 for the repeating part.
    int propId = 0;

    void ListColumns(Fields& fields);
};

// How many units of an item a run of the sequence gives.
struct DrawnProps {
    int propId = 0;
    int64_t count = 0;

    bool operator==(const DrawnProps&) const = default;
};

// The endless sequence behind the random building material: a first pass, then a part that repeats.
class StaticDrawLoop : public KeyedTable<Static_DrawLoop_t> {
public:
    StaticDrawLoop();

    void DeInit() override;

    // The ids of the repeating part.
    std::vector<int> GetLooNumber() const;
    // The item at a position of the sequence, from 1; 0 where the table has a hole.
    int GetProp(int index) const;
    // The items of the `count` positions from `index` on, each with how often it comes, in the order in which each
    // first comes: what GetProp gives position by position, at a cost that does not grow with `count`.
    std::vector<DrawnProps> CountProps(int64_t index, int64_t count) const;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // The length of the first pass.
    int GetNormalNumber() const;

private:
    // The table read once into the items of each part, as the sequence is asked for many times a frame.
    struct Sequence {
        int firstPass = 0;
        std::vector<int> firstItems;  // Of positions 1 to firstPass.
        std::vector<int> loopItems;
    };
    const Sequence& GetSequence() const;
    int FindProp(int id) const;

    mutable std::optional<Sequence> mSequence;
};

namespace StaticDataInterface {
extern StaticDrawLoop DrawLoop;
}  // namespace StaticDataInterface

}  // namespace gf
