/*
 * Runs the roster mCocks, keyed by UID: roosters joining and leaving, their levels, growth,
 * generation and talents. Most methods look the rooster up by UID and do nothing when it is
 * missing. Changes to level or growth also drop the rooster's worked-out values through
 * ClearRealData, and do so before the tasks are told. Selling and breeding both remove roosters
 * through RemoveMyCock, so that training slots are freed as well.
 */
#include "framework/util/RandomHelper.h"
#include "model/formulas/TaskRouter.h"
#include "model/player/StateSupport.h"
#include "model/records/CockInfo.h"
#include "model/rules/CockRules.h"
#include "model/rules/TrainRules.h"
#include "model/run/RunningManager.h"
#include "tables/GameEnums.h"
#include "tables/care/StaticMating.h"
#include "tables/roosters/StaticCock.h"
#include "tables/roosters/StaticCockLevel.h"
#include "tables/roosters/StaticTalent.h"

namespace gf {

using namespace state;

namespace {

constexpr float kStrengthenWorstRoll = 0.75f;

void RouteGainEvents(const MyCockInfo& cock, const Static_Cock_t& species, GainCockPath path) {
    using enum TaskType;
    // Events tied to one path come first. The ones below go out for every path, the holding ones
    // with zeros since they concern the whole roster and not this gain.
    if (path == GainCockPath::Catch) GameFunction::ExecTaskEvent(CatchCockOnce, species.Quality, 1);
    if (path == GainCockPath::Mating) GameFunction::ExecTaskEvent(MatingOnce, cock.childIndex, 1);
    if (path == GainCockPath::Pvp && species.GainType == Code(GainCockAccess::PvpLimit))
        GameFunction::ExecTaskEvent(PvpGainLimitCock, UserModel::kAnyCondition, 1);

    GameFunction::ExecTaskEvent(GainCockOnce, species.Quality, 1);
    for (const TaskType holding :
         {HaveCockChildIndexCount, HaveCockLevelCount, HaveCockGrowCount, HaveCockTypeCount, HaveCockQualityCount})
        GameFunction::ExecTaskEvent(holding, 0, 0);
}

// The talent that has to go for a new one, or the end of the list when there is room.
auto FindTalentToReplace(std::vector<CockTalentInfo>& talents, const std::string& name, int star) {
    const auto namesake = std::ranges::find_if(talents, [&](const CockTalentInfo& talent) {
        const auto* row = StaticDataInterface::Talent.GetTalent(talent.talentID);
        return row && row->Name == name;
    });
    // Two cases share this return. A talent of the same name goes first, even if it has more stars
    // than the new one. With no namesake and room to spare, the iterator is the end of the list,
    // which tells the caller to erase nothing.
    if (namesake != talents.end() || std::ssize(talents) < Constant::CockTalentNumber) return namesake;

    const auto weakest = std::ranges::min_element(talents, {}, &CockTalentInfo::talentStar);
    // The list is full here. With stars 2, 3 and 5, a new talent of 3 stars replaces the 2; one of
    // 1 star is weaker than all of them and replaces one picked at random.
    if (star >= weakest->talentStar) return weakest;
    return talents.begin() + RandomHelper::RandomRange(0, static_cast<int>(talents.size()));
}

}  // namespace

void UserModel::GainCock(const std::shared_ptr<MyCockInfo>& cock, GainCockPath path) {
    if (!cock) return;
    // A UID of 0 means none was given yet, and one already in use would put this rooster in
    // another's place. The new UID is set before the insert because the map key and the UID must
    // agree.
    if (cock->UID == 0 || mCocks.contains(cock->UID)) cock->UID = GenerateUnusedId();
    mCocks[cock->UID] = cock;
    MarkChanged();

    // The starter rooster joins while the instance is still being made, and counts for nothing.
    const Static_Cock_t* species = cock->GetSpecies();
    if (!IsLoaded() || this != &Instance() || !species) return;
    // Must run before the rating check, which counts the species in mSampleCocks and takes a count
    // of 1 to mean that the one just gained is the first.
    UpdateSampleCockByGain(cock->ID, path);
    CheckOpenFiveStarByGainCock(*species);
    RouteGainEvents(*cock, *species, path);
}

// The first fine rooster and the first god species are good moments to ask for a rating.
void UserModel::CheckOpenFiveStarByGainCock(const Static_Cock_t& gained) {
    int fine = 0;
    int gods = 0;
    for (const auto& [cockID, entry] : mSampleCocks) {
        const auto* species = StaticDataInterface::Cocks.GetCock(cockID);
        if (!species) continue;
        fine += species->Quality < Code(CockQuality::Rare);
        gods += IsGodSpecies(*species);
    }
    if ((gained.Quality <= Code(CockQuality::Rare) && fine == 1) || (IsGodSpecies(gained) && gods == 1))
        RunningManager::Instance->IsOpenFiveStar = true;
}

void UserModel::RemoveMyCock(int64_t cockUID) {
    if (mCocks.erase(cockUID) == 0) return;
    // Otherwise the slot would go on pointing to a rooster that is gone, until RemoveOrphans
    // clears it at the next start.
    PutOffTrainCock(cockUID);
    MarkChanged();
}

void UserModel::SellCock(int64_t cockUID) {
    RemoveMyCock(cockUID);
}

void UserModel::AddCockExp(int64_t cockUID, float exp, int limitLevel) {
    const auto cock = FindCock(cockUID);
    const auto isAtLimit = [&] { return limitLevel != kNoLevelLimit && cock->level >= limitLevel; };
    // The null test has to come first, as isAtLimit reads the rooster's level.
    if (!cock || isAtLimit()) return;

    cock->curExp += exp;
    while (!isAtLimit() && !StaticDataInterface::CockLevel.IsCockMaxLevel(cock->level)) {
        const auto* level = StaticDataInterface::CockLevel.GetCockLevel(cock->level);
        if (!level || cock->curExp < static_cast<float>(level->Exp)) break;
        // The row was fetched before the level rises, so the line below still subtracts the cost
        // of the level just left.
        CockUpLevel(cockUID, 1);
        // With costs of 100 and 150, 280 experience gives two levels and leaves 30. If limitLevel
        // allows only the first of them, the remaining 180 is dropped and curExp becomes 0.
        cock->curExp = isAtLimit() ? 0 : cock->curExp - static_cast<float>(level->Exp);
    }
    MarkChanged();
}

void UserModel::CockUpLevel(int64_t cockUID, int levels) {
    const auto cock = FindCock(cockUID);
    if (!cock) return;
    // Levels beyond the table's maximum are cut off: two levels given one below the top raise the
    // rooster by one.
    cock->level = std::min(cock->level + levels, StaticDataInterface::CockLevel.GetMaxLevel());
    cock->ClearRealData();
    MarkChanged();
    GameFunction::ExecTaskEvent(TaskType::HaveCockLevelCount, 0, 0);
    GameFunction::ExecTaskEvent(TaskType::HaveCockChildIndexCount, 0, 0);
}

void UserModel::CockUpPropertyGrow(int64_t cockUID, CockPropertyType property, int value) {
    const auto cock = FindCock(cockUID);
    if (!cock) return;
    cock->propertyGrowingUp[property] += static_cast<float>(value);
    cock->ClearRealData();
    MarkChanged();
    GameFunction::ExecTaskEvent(TaskType::HaveCockGrowCount, 0, 0);
}

void UserModel::LockCock(int64_t cockUID, bool isLocked) {
    const auto cock = FindCock(cockUID);
    if (!cock) return;
    cock->isLocked = isLocked;
    MarkChanged();
}

void UserModel::StrengthenCock(int64_t cockUID) {
    const auto cock = FindCock(cockUID);
    if (!cock) return;
    const auto* house = StaticDataInterface::Mating.GetMating(mMatintLevel);
    // The breeding house level caps the generation. With a MaxGeneration of 3, a rooster of
    // generation 2 rises to 3 and then stays there; with no row for the house level, nothing
    // grows.
    if (house && cock->childIndex < house->MaxGeneration) {
        ++cock->childIndex;
        cock->GrowIntoGeneration(kStrengthenWorstRoll);
    }
    MarkChanged();
}

void UserModel::StrengthenCockTalent(int64_t cockUID, const std::string& talentID, int star) {
    const auto cock = FindCock(cockUID);
    const auto* talent = StaticDataInterface::Talent.GetTalent(talentID);
    if (!cock || !talent) return;
    const auto replaced = FindTalentToReplace(cock->talents, talent->Name, star);
    // The old talent is erased before the new one is added, because push_back may move the
    // vector's storage and leave the iterator invalid. The end iterator must not reach erase.
    if (replaced != cock->talents.end()) cock->talents.erase(replaced);
    cock->talents.push_back({talent->ID, star});
    MarkChanged();
}

void UserModel::GainNewTalent(int64_t cockUID) {
    ApiHelper::GainNewTalent(FindCock(cockUID).get());
    MarkChanged();
}

void UserModel::ClearAllRealData() {
    // Nothing that is saved changes here, so the state is not marked; the statue methods that call
    // this do it themselves.
    for (const auto& [uid, cock] : mCocks) cock->ClearRealData();
}

std::vector<int> UserModel::GetSpeciesOf(const std::vector<int64_t>& cockUIDs) const {
    std::vector<int> species;
    for (const int64_t cockUID : cockUIDs) {
        // Missing roosters are left out, so the result can be shorter than the input and positions
        // need not match. Two roosters of one species give two entries.
        if (const auto cock = FindCock(cockUID)) species.push_back(cock->ID);
    }
    return species;
}

}  // namespace gf
