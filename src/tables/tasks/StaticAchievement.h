#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_Achievement_t {
    int ID = 0;
    int Tittle = 0;             // Its tab: 1 collecting, 2 growth, 3 career.
    int Type = 0;               // The TaskType that advances it.
    std::string Remark;         // Its text; may hold "{CompleteNumber}" and "{CompleteCondition}".
    int CompleteCondition = 0;  // What the event must carry; -1 for anything.
    int CompleteNumber = 0;
    int Power = 0;         // More fight power.
    int Architecture = 0;  // Cheaper upgrades.
    int commodity = 0;     // More experience from feed.
    int Slingshot = 0;     // Cheaper slingshots.
    std::string Image;
    std::string RemarkTip;

    void ListColumns(Fields& fields);
};

// The achievements. Each grants lasting bonuses, in percent, which add up.
class StaticAchievement : public KeyedTable<Static_Achievement_t> {
public:
    StaticAchievement();

    const Row* GetAchievement(int id) const { return Find(id); }
    Rows GetInfoByTitle(int title) const { return Where(&Row::Tittle, title); }
    Rows GetAchievements(TaskType taskType) const { return Where(&Row::Type, Code(taskType)); }

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    int GetTypeCount(int title) const { return Count(&Row::Tittle, title); }
    // Lists a row once for each argument that equals its type.
    Rows GetInfoByType(int type, int type2, int type3) const;
};

namespace StaticDataInterface {
extern StaticAchievement Achievement;
}  // namespace StaticDataInterface

}  // namespace gf
