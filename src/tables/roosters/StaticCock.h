#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_Cock_t {
    int ID = 0;
    std::string Name;       // Species of one name count as one breed.
    int Heterogeneous = 0;  // A Heterogeneity.
    int Quality = 0;        // A CockQuality.
    int GainType = 0;       // A GainCockAccess.
    int WeatherLimit = 0;   // The WeatherType it belongs to.
    int SpecialCock = 0;    // 1: cannot breed.
    int Attack = 0;
    int Defense = 0;
    int Hp = 0;
    int Momentum = 0;
    float CritProbability = 0;
    float CritDamage = 0;
    int Speed = 0;
    float CoolTime = 0;
    int Attack1 = 0;  // The first basic AttackType.
    int Attack2 = 0;
    int AISkillEnhance = 0;
    std::string Skill;     // Key in the Skill table.
    float SkillSpeed = 0;  // Speed of the casting animation, when above 0.
    std::string TalentID;  // Its own talent; empty for none.
    int TalentRequireLevel = 0;
    int Price = 0;  // Gold paid when it is sold.
    std::string StatueImage;
    std::string Model;       // Names the rig and the icon.
    std::string PlumeColor;  // Names the feathers that fly when it is hit.
    int Conceal = 0;         // Above 0: left out of the handbook.
    int Glamour = 0;         // Base score in the beauty contest.
    float AtlasBuff = 0;     // Percent of fight power that its handbook entry earns all roosters.
    std::string Remark;
    std::string Version;

    void ListColumns(Fields& fields);
};

// The rooster species, and the pools that decide which of them can appear where. Pools hold ids in file order.
class StaticCock : public KeyedTable<Static_Cock_t> {
public:
    StaticCock();

    const Row* GetCock(int id) const { return Find(id); }
    const std::vector<Row>& GetAllCocks() const { return mDatas; }

    // The species of the handbook.
    Rows GetAllSampleCocks() const;
    Rows GetAllSampleCocksByQuality(int quality) const;
    Rows GetCocksByGainAcces(int acces) const;

    // Catching pools. WeatherType::None sets no condition.
    std::vector<int> GetGodCocksByQuality(int quality, WeatherType weatherType = WeatherType::None) const;
    std::vector<int> GetHeterogeneousCocksByQuality(int quality, WeatherType weatherType = WeatherType::None) const;
    // While empty, widens to worse qualities, but never into Ordinary.
    std::vector<int> GetNormalCocksByQuality(int quality, WeatherType weatherType = WeatherType::None) const;

    // Auction pools.
    std::vector<int> GettAuctionGoldCocksByQuality(int quality) const;
    std::vector<int> GetAuctionHeterogeneousCocksByQuality(int quality) const;
    // Normal and god species alike.
    std::vector<int> GetAuctionNormalCocksByQuality(int quality) const;

    // The god species that the tile-matching game and the lottery can award.
    std::vector<int> GetAllGodTypeCocks() const;

    // Draws of one species id; 0 when nothing fits. `weights` are those of the three heterogeneities.
    // The outcome of an unstable cross: now and then a species that only breeding gives.
    int GetMatingCockByQuality(int quality) const;
    // A chest's rooster. Falls back on a lower heterogeneity, then on a worse quality.
    int GetPvpCockByQuality(int quality, const std::vector<int>& weights) const;
    // A chest's rooster from the species that only the arena gives, with no fallback.
    int GetPvpCockLimit(int quality, const std::vector<int>& weights) const;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    bool IsExclusiveTalent(int cockID, std::string_view talentID) const;
};

namespace StaticDataInterface {
extern StaticCock Cocks;
}  // namespace StaticDataInterface

}  // namespace gf
