/*
 * Turns numbers into words. Qualities and buildings come from arrays through NameOf, stage keys
 * are split by arithmetic, and slingshots are looked up in the Props table, which has to be loaded
 * by then.
 */
#include "tables/DisplayNames.h"
#include "tables/GameEnums.h"
#include "tables/economy/StaticProps.h"

#include <fmt/format.h>

#include <span>

namespace gf::DisplayNames {
namespace {

std::string NameOf(int id, int firstId, std::span<const char* const> names) {
    return id >= firstId && id - firstId < std::ssize(names) ? names[id - firstId] : "";
}

}  // namespace

std::string ByIdGetQuality(int id) {
    // In the order of CockQuality without gaps: 9 gives the first name, 15 the last, and 16 is
    // past the end.
    static constexpr const char* kNames[] = {"史诗", "传奇", "珍贵", "罕见", "稀有", "佳品", "普通"};
    return NameOf(id, Code(CockQuality::Epic), kNames);
}

std::string ByIdGetLevel(int id) {
    // Undoes StageKey: 3012 / 1000 is 3 and 3012 % 1000 is 12, so the text is "3-12".
    return fmt::format("{}-{}", id / kStageKeysPerChapter, id % kStageKeysPerChapter);
}

std::string ByIdGetSlingShot(int id) {
    const Static_Props_t* item = StaticDataInterface::Props.GetProps(id);
    return item ? item->Name : "";
}

std::string ByIdBuilding(int id) {
    // Runs from Mating, 1, to Catch, 8; None and other have no name.
    static constexpr const char* kNames[] = {"繁育屋", "训练场", "疗愈屋", "拍卖行",
                                             "商店",   "派遣",   "弹弓摊", "蛋蛋山"};
    return NameOf(id, Code(BuildingType::Mating), kNames);
}

}  // namespace gf::DisplayNames
