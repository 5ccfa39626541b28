#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_Skill_t {
    std::string ID;
    std::string Name;
    std::string Icon;
    std::string Description;
    float GoodRangeMin = 0;  // The distances at which the computer likes to cast it.
    float GoodRangeMax = 0;
    std::string Remark;

    void ListColumns(Fields& fields);
};

// Active skills; each species has one.
class StaticSkill : public KeyedTable<Static_Skill_t, std::string> {
public:
    StaticSkill();

    const Row* GetSkill(std::string_view skillID) const { return Find(skillID); }
    const std::vector<Row>& GetAllData() const { return mDatas; }
};

namespace StaticDataInterface {
extern StaticSkill Skill;
}  // namespace StaticDataInterface

}  // namespace gf
