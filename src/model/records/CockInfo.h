#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/storage/SerializableDictionary.h"
#include "model/records/ModelEnums.h"

namespace gf {

class Fields;
struct Static_Cock_t;

// A rooster's four stats.
struct CockProperty {
    // Each stat raised by `percent`.
    CockProperty WithBonus(float percent) const;

    float attack = 0;
    float defense = 0;
    float hp = 0;
    float momentum = 0;
};

struct CockTalentInfo {
    static constexpr int kMinStar = 1;
    static constexpr int kMaxStar = 3;

    void Describe(Fields& fields);
    bool operator==(const CockTalentInfo&) const = default;

    std::string talentID;
    int talentStar = 0;
};

// Any rooster: the player's, an opponent or a lot.
class CockInfo {
public:
    CockInfo() = default;
    CockInfo(const CockInfo&) = default;
    CockInfo(CockInfo&&) = default;
    CockInfo& operator=(const CockInfo&) = default;
    CockInfo& operator=(CockInfo&&) noexcept = default;
    virtual ~CockInfo() = default;

    void Describe(Fields& fields);

    // The stats without bonuses; null for an unknown species. Cached until ClearRealData.
    virtual const CockProperty* GetRealData() const;
    virtual void ClearRealData();

    // Null for an unknown species.
    const Static_Cock_t* GetSpecies() const;
    // Species of the same name count as one breed.
    bool IsSameBreed(const CockInfo& other) const;
    float GetGrowth(CockPropertyType property) const;
    void SetAllGrowth(float growth);
    // Adds the talent that the species is born with, if any: the rarer the species, the more stars.
    void AddSpeciesTalent();

    int64_t UID = 0;
    int ID = 0;  // The species.
    SerializableDictionary<CockPropertyType, float> propertyGrowingUp;
    std::vector<CockTalentInfo> talents;
    int level = 0;

private:
    mutable std::optional<CockProperty> cockProperty;
};

// A rooster in the player's roster.
class MyCockInfo : public CockInfo {
public:
    MyCockInfo() = default;
    // A new rooster with the species, level, growth and talents of `model`. It gets its UID when it is gained.
    explicit MyCockInfo(CockInfo model);

    void Describe(Fields& fields);

    // The stats with the atlas and achievement bonuses.
    const CockProperty* GetRealData() const override;
    void ClearRealData() override;

    // Adds the growth that reaching `childIndex` brings, scaled for each property by a roll from `worstRoll` to 1.
    void GrowIntoGeneration(float worstRoll);

    float curExp = 0;
    int childIndex = 0;     // The generation.
    bool isMating = false;  // Has been a parent.
    int gameLevelID = 0;    // The stage key of the level it rests on; 0 when it is free.
    int beautyID = 0;       // Its introduction in the beauty contest; 0 for none.
    CockKindType kindType = CockKindType::None;
    bool isLocked = false;

private:
    mutable std::optional<CockProperty> cockProperty;
};

}  // namespace gf
