#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_Talent_t {
    std::string ID;  // Also names its buff record.
    std::string Name;
    int TalentType = 0;
    int GainType = 0;      // A GainTalentType.
    int RequireLevel = 0;  // The level from which a species gets this as its own talent.
    int Conceal = 0;       // Not 0: never drawn at random. 1: also hidden among an opponent's badges.
    int StarLevel = 0;     // A card's star. 3 also marks a talent drawn at three stars only.
    int IsCard = 0;
    int PvpMaxLevel = 0;      // The highest star at which it is drawn at random.
    std::string Description;  // Each group such as "{10/20/30}" holds one value per star.
    std::string Remark;

    void ListColumns(Fields& fields);
};

// Passive abilities, held at one to three stars, and the talent cards chosen before a fight.
class StaticTalent : public KeyedTable<Static_Talent_t, std::string> {
public:
    StaticTalent();

    const Row* GetTalent(std::string_view talentID) const { return Find(talentID); }
    const std::vector<Row>& GetAllData() const { return mDatas; }
    Rows GetAllCardData() const;
    std::vector<std::string> GetAllTalentIDs() const;

    // The candidates for a random talent; the caller draws one.
    std::vector<std::string> GetRandomTalentByStar(int star) const;

    // The description with the values of all stars, that of `star` in green.
    std::string GetTalentDescription(std::string_view talentID, int star) const;
    // The description with the value of `star` alone.
    std::string GetTalentDescriptionEx(std::string_view talentID, int star) const;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    std::vector<std::string> GetRandomTalentByType(int type) const;
};

namespace StaticDataInterface {
extern StaticTalent Talent;
}  // namespace StaticDataInterface

}  // namespace gf
