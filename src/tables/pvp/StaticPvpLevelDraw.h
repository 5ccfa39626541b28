#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_PvpLevelDraw_t {
    int ID = 0;               // Tier * 10 + star.
    int Score = 0;            // The lowest score of the rank.
    int AdditionalScore = 0;  // Added to the score change of a match.
    int MinPower = 0;
    std::string SpecialWeights;    // List of the weights of an opponent's heterogeneities.
    std::string TalentNumSection;  // List of the talent counts that an opponent can have.
    std::string TalentStarWeight;  // List of the weights of their stars.
    std::string RewardType;        // List of the items for reaching the rank; 999 is a rooster.
    std::string RewardCount;       // List of their counts; for a rooster, its species.
    std::string Des;

    void ListColumns(Fields& fields);
};

// The arena's ranks, from the lowest up, with the make-up of the opponents generated for each.
class StaticPvpLevelDraw : public KeyedTable<Static_PvpLevelDraw_t> {
public:
    StaticPvpLevelDraw();

    const Row* GetPvpReward(int id) const { return Find(id); }
    const std::vector<Row>& GetAllData() const { return mDatas; }

    // A score below every rank counts as the first. With no ranks at all, these answer 0.
    int GetPvpLevel(std::int64_t score) const;
    std::int64_t getPvpAdditionalScore(std::int64_t score) const;
    // A species for a generated opponent at that score; 0 when none fits.
    int GetPvpMathCockID(std::int64_t score) const;

    // How many stars the tier has.
    int GetPvpLvelIndexCount(int pvpLevel) const;
};

namespace StaticDataInterface {
extern StaticPvpLevelDraw PvpLevelDraw;
}  // namespace StaticDataInterface

}  // namespace gf
