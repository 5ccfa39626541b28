#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_Guide_t {
    std::string GuideID;       // The name by which layouts refer to the step.
    int ID = 0;                // Its group.
    int Index = 0;             // Its place in the group, from 1.
    bool IsBegin = false;      // It may begin its group like step 1.
    int ReleaseOperation = 0;  // On finishing, 1 locks optional hints and 2 unlocks them.
    std::string Remark;        // Its label in analytics.
    std::string Tip;
    int RequireLevel = 0;         // The player level it needs.
    int RequireStage = 0;         // A stage key that the player must have passed.
    int RequireGuideGroupID = 0;  // A group that must have finished.
    int SkipGuideGroupID = 0;     // A group that finishes along with this step.
    int SkipStageID = 0;          // Past this stage key its group counts as finished.

    void ListColumns(Fields& fields);
};

// The tutorial's steps, in numbered groups.
class StaticGuide : public KeyedTable<Static_Guide_t, std::string> {
public:
    StaticGuide();

    const Row* GetGuideData(std::string_view guideID) const { return Find(guideID); }
    const Row* GetGuideData(int guideID, int guideIndex) const;
    Rows GetGuideGroup(int guideID) const { return Where(&Row::ID, guideID); }
    // The smallest group id, and at most 999.
    int GetStartGuideGroupID() const;
    // Whether the step is the last of its group.
    bool IsFinishGuide(int guideID, int guideIndex) const;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // Groups are not chained: each starts by its own conditions.
    int GetNextGuideID(int /*guideID*/) const { return -1; }
};

namespace StaticDataInterface {
extern StaticGuide Guide;
}  // namespace StaticDataInterface

}  // namespace gf
