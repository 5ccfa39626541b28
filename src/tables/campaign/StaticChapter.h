#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_Chapter_t {
    int GroupID = 0;
    int CityID = 0;     // The map's city picture, from 1.
    int GroupIcon = 0;  // The number of its house icon.
    std::string ChapterName;
    int PointIndex = 0;

    void ListColumns(Fields& fields);
};

// The chapters of the campaign.
class StaticChapter : public KeyedTable<Static_Chapter_t> {
public:
    StaticChapter();

    const Row* GetChapter(int groupID) const { return Find(groupID); }
    const std::vector<Row>& GetAllChapter() const { return mDatas; }
};

namespace StaticDataInterface {
extern StaticChapter Chapter;
}  // namespace StaticDataInterface

}  // namespace gf
