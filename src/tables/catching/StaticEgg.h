#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_Egg_t {
    int ID = 0;  // Also names its model.
    int Model = 0;
    std::string CockQuality;      // List of the qualities it can hatch.
    int Weight = 0;               // How often it appears in the ordinary field.
    int ForbiddenAreaWeight = 0;  // How often in the forbidden area.
    std::string Probabilitys;     // List of the weights of those qualities.
    std::string Remark;
    std::string Version;

    void ListColumns(Fields& fields);
};

// The eggs of the catching ground, and what hatches from them.
// The three draws roll for a heterogeneity and the weather, and answer candidates for the caller to pick from.
class StaticEgg : public KeyedTable<Static_Egg_t> {
public:
    StaticEgg();

    const Row* GetEgg(int id) const { return Find(id); }

    // The qualities that the egg can hatch, in the order of its row; none for an unknown egg.
    std::vector<int> GetHatchQualities(int id) const;

    // The best quality that the eggs of `catchLevel` can hatch; the worst there is when it has none.
    int GetBestQuality(int catchLevel) const;

    // What a caught egg can hatch. Catching mode 1, the ordinary field, gives normal species only.
    std::vector<int> GetCatchCocks(int eggId, int catchModle, WeatherType weatherType = WeatherType::None) const;
    // The same at a fixed quality. An egg paid for with an ad has better odds of a rare species.
    std::vector<int> GetCatchCocksByQuality(int quality, bool isAdsEgg = false,
                                            WeatherType weatherType = WeatherType::None) const;
    // Species of the best quality that the eggs of `catchLevel` give, from the auction's pools if `type` is Auction.
    std::vector<int> GetMaxQualityCocks(int catchLevel, OpenModuleType type = OpenModuleType::None,
                                        WeatherType weatherType = WeatherType::None) const;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    const std::vector<Row>& GetAllData() const { return mDatas; }
};

namespace StaticDataInterface {
extern StaticEgg Egg;
}  // namespace StaticDataInterface

}  // namespace gf
