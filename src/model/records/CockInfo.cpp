/*
 * Works out a rooster's stats from its species row, level and growth, and caches them in two
 * layers. CockInfo keeps the plain stats; MyCockInfo asks it for those, adds the player's bonuses
 * and keeps the result separately. Both layers fill on the first GetRealData, so after a change of
 * species, level, growth or bonus, ClearRealData must run before the stats are read again. An
 * unknown species gives null through both layers.
 */
#include "model/records/CockInfo.h"

#include "engine/data/Fields.h"
#include "framework/util/RandomHelper.h"
#include "model/formulas/Stats.h"
#include "model/records/Lookup.h"
#include "tables/roosters/StaticCock.h"
#include "tables/roosters/StaticCockGeneration.h"

namespace gf {

CockProperty CockProperty::WithBonus(float percent) const {
    // A bonus of 25 gives a factor of 1.25, so an attack of 200 becomes 250.
    const float factor = 1 + percent / 100;
    return {attack * factor, defense * factor, hp * factor, momentum * factor};
}

void CockTalentInfo::Describe(Fields& fields) {
    GF_FIELDS(fields, talentID, talentStar);
}

void CockInfo::Describe(Fields& fields) {
    // The cached stats are left out, since they can be rebuilt from these fields.
    GF_FIELDS(fields, UID, ID, propertyGrowingUp, talents, level);
}

const CockProperty* CockInfo::GetRealData() const {
    if (!cockProperty) {
        const Static_Cock_t* species = GetSpecies();
        // Nothing is cached in this case, so the next call looks the species up again.
        if (!species) return nullptr;
        const auto stat = [this](CockPropertyType property, int base) {
            return static_cast<float>(GameFunction::GetCockProperty(ID, GetGrowth(property), base, level));
        };
        using enum CockPropertyType;
        cockProperty = {stat(Attack, species->Attack), stat(Defense, species->Defense), stat(Hp, species->Hp),
                        stat(Momentum, species->Momentum)};
    }
    // Points into the cache: ClearRealData makes it invalid.
    return &*cockProperty;
}

void CockInfo::ClearRealData() {
    cockProperty.reset();
}

const Static_Cock_t* CockInfo::GetSpecies() const {
    return StaticDataInterface::Cocks.GetCock(ID);
}

bool CockInfo::IsSameBreed(const CockInfo& other) const {
    const Static_Cock_t* mine = GetSpecies();
    const Static_Cock_t* theirs = other.GetSpecies();
    // An unknown species on either side matches nothing, not even itself.
    return mine && theirs && mine->Name == theirs->Name;
}

float CockInfo::GetGrowth(CockPropertyType property) const {
    const float* growth = FindValue(propertyGrowingUp, property);
    return growth ? *growth : 0;
}

void CockInfo::SetAllGrowth(float growth) {
    for (const CockPropertyType property : kCockProperties) propertyGrowingUp[property] = growth;
}

void CockInfo::AddSpeciesTalent() {
    const Static_Cock_t* species = GetSpecies();
    if (!species || species->TalentID.empty()) return;
    const int star = species->Heterogeneous == Code(Heterogeneity::God)             ? 3
                     : species->Heterogeneous == Code(Heterogeneity::Heterogeneous) ? 2
                                                                                    : 1;
    // Appended without a look at the existing talents, so a second call would add it twice.
    talents.push_back({species->TalentID, star});
}

MyCockInfo::MyCockInfo(CockInfo model) : CockInfo(std::move(model)) {
    UID = 0;
    // The stats cached in the model move over with it; dropping them makes the first read use the
    // current fields.
    CockInfo::ClearRealData();
}

void MyCockInfo::Describe(Fields& fields) {
    CockInfo::Describe(fields);
    GF_FIELDS(fields, curExp, childIndex, isMating, gameLevelID, beautyID, kindType, isLocked);
}

const CockProperty* MyCockInfo::GetRealData() const {
    // This is the class's own cache, separate from the base member of the same name.
    if (!cockProperty) {
        const CockProperty* base = CockInfo::GetRealData();
        if (!base) return nullptr;
        // The two percentages are summed before they are applied: 10 and 5 turn 100 into 115, not
        // 115.5.
        cockProperty = base->WithBonus(GameFunction::GetAddFightPowerBySample() +
                                       static_cast<float>(GameFunction::GetAddFightPowerByAchievement()));
    }
    return &*cockProperty;
}

void MyCockInfo::ClearRealData() {
    // Both layers must go, or the bonus would be applied again to outdated plain stats.
    CockInfo::ClearRealData();
    cockProperty.reset();
}

void MyCockInfo::GrowIntoGeneration(float worstRoll) {
    // childIndex must already hold the new generation. Without a row for it, the growth stays as
    // it is.
    const auto* generation = StaticDataInterface::CockGeneration.GetCockGeneration(childIndex);
    if (!generation) return;
    using enum CockPropertyType;
    for (const CockPropertyType property : {Attack, Hp, Momentum, Defense}) {
        // Each property gets its own roll. With PromoteQualifications at 10 and a worstRoll of
        // 0.5, each gains between 5 and 10.
        const float roll = RandomHelper::RandomRange(worstRoll, 1.0f);
        propertyGrowingUp[property] += roll * static_cast<float>(generation->PromoteQualifications);
    }
    ClearRealData();
}

}  // namespace gf
