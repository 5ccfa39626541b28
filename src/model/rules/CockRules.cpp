/*
 * Rolls new roosters into the roster and answers whether an owned one is free, locked or sellable,
 * all on the shared player data behind User(). A catch runs through ReceiveCatchCock, which
 * applies the one-time overrides in RunningManager, then BornCock, which rolls level, growth and
 * talent from the table rows, and ends in GainCock. The busy checks search the expeditions,
 * training slots and mating jobs themselves. A sale makes its checks before it touches the gold or
 * the roster.
 */
#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "model/ResultCode.h"
#include "model/formulas/Stats.h"
#include "model/records/CockInfo.h"
#include "model/rules/CockRules.h"
#include "model/rules/ResourceRules.h"
#include "model/rules/RuleSupport.h"
#include "model/run/RunningManager.h"
#include "tables/GameEnums.h"
#include "tables/catching/StaticCatch.h"
#include "tables/roosters/StaticCock.h"
#include "tables/roosters/StaticCockGeneration.h"
#include "tables/roosters/StaticTalent.h"

namespace gf {

using namespace rules;

namespace {

// The growth that a roll starts from. Only the promotions on top of it are subject to chance.
constexpr float kBaseGrowth = 100;
constexpr float kWorstGrowthRoll = 0.5f;

// Starts with every property and drops random ones until `count` are left, so none is drawn twice.
// A count at or above the number of properties keeps them all. A negative one is taken as 0, or
// the loop would go on drawing from an empty list.
std::vector<CockPropertyType> DrawFullGrowthProperties(int count) {
    std::vector<CockPropertyType> properties(kCockProperties.begin(), kCockProperties.end());
    while (std::ssize(properties) > std::max(count, 0)) std::erase(properties, RandomHelper::RandomItem(properties));
    return properties;
}

// All the growth that breeding up to this generation could have added.
int PromotionsUpTo(int generation) {
    int sum = 0;
    // Generation 0 and the given generation both count. A generation without a row adds nothing,
    // and a negative one sums to 0.
    for (int i = 0; i <= generation; ++i) {
        if (const auto* row = StaticDataInterface::CockGeneration.GetCockGeneration(i))
            sum += row->PromoteQualifications;
    }
    return sum;
}

float RollGrowth(int generation, int quality, bool isFull) {
    const auto* row = StaticDataInterface::CockGeneration.GetCockGeneration(generation);
    // A full property skips the roll and takes the generation's maximum. Without a row there is no
    // maximum to take, so even a full property is rolled.
    if (isFull && row) return GameFunction::GetCockGrowValueCorrection(row->MaxQualifications, quality);
    // With promotions of 40 in total the roll lands between 100 + 20 and 100 + 40. The cast below
    // drops the fraction before the quality correction.
    const float rolled = PromotionsUpTo(generation) * RandomHelper::RandomRange(kWorstGrowthRoll, 1.0f) + kBaseGrowth;
    return GameFunction::GetCockGrowValueCorrection(static_cast<int>(rolled), quality);
}

}  // namespace

void ApiHelper::ReceiveCatchCock(int cockID, int maxGrowingCount, GainCockPath gainPath, CockKindType cockKindType,
                                 int growProperty, const ResultCallback<int64_t>& callback) {
    RunningManager& run = *RunningManager::Instance;
    // The exchange reads an override and resets it to 0 in one step, so it serves a single
    // rooster.
    if (run.NextGainCockID > 0) cockID = std::exchange(run.NextGainCockID, 0);
    if (run.NextGainCockGrowProperty > 0) growProperty = std::exchange(run.NextGainCockGrowProperty, 0);

    const auto* hill = StaticDataInterface::Catch.GetCatch(User().mCatchLevel);
    if (!hill) return Refuse(callback);
    auto born = BornCock(cockID, maxGrowingCount, User().mCatchLevel, growProperty);
    if (!born) return Refuse(callback);

    const auto cock = std::make_shared<MyCockInfo>(std::move(*born));
    // BornCock rolled the growth for this same generation but does not record it, so it has to be
    // set here.
    cock->childIndex = hill->Generation;
    cock->beautyID = DrawBeautyID();
    cock->kindType = cockKindType;
    User().GainCock(cock, gainPath);
    Done(callback, cock->UID);
}

std::optional<CockInfo> ApiHelper::BornCock(int cockID, int maxGrowingCount, int catchLevel, int growProperty) {
    const auto* hill = StaticDataInterface::Catch.GetCatch(catchLevel);
    if (!hill) {
        Log::Error("当前蛋蛋山等级不存在：{}", catchLevel);
        return std::nullopt;
    }
    const auto* species = StaticDataInterface::Cocks.GetCock(cockID);
    if (!species) {
        Log::Error("斗鸡id不存在：{}", cockID);
        return std::nullopt;
    }

    CockInfo cock;
    cock.ID = cockID;
    cock.level = hill->MaxLevel;
    const auto full = DrawFullGrowthProperties(maxGrowingCount);
    // A fixed growth goes to all properties alike and overrides the draw of full ones: with
    // growProperty 80 each ends at 80, whatever maxGrowingCount was.
    for (const CockPropertyType property : kCockProperties) {
        const bool isFull = std::ranges::count(full, property) > 0;
        cock.propertyGrowingUp[property] = growProperty == kRollGrowth
                                               ? RollGrowth(hill->Generation, species->Quality, isFull)
                                               : static_cast<float>(growProperty);
    }
    cock.AddSpeciesTalent();
    return cock;
}

bool ApiHelper::IsCockDispatch(int64_t cockUID) {
    for (const auto& [realm, expedition] : User().mDispatchInfos) {
        if (std::ranges::count(expedition.cocks, cockUID) > 0) return true;
    }
    return false;
}

bool ApiHelper::IsCockTrain(int64_t cockUID) {
    return User().FindTrainSlot(cockUID).has_value();
}

bool ApiHelper::IsCockMating(int64_t cockUID) {
    for (const auto& [id, job] : User().mMatingCocks) {
        // Either parent counts, since a job ties up both.
        if (job.firstCockUID == cockUID || job.seconeCockUID == cockUID) return true;
    }
    return false;
}

bool ApiHelper::IsCockOnGameLevel(int64_t cockUID) {
    return GetCockLockedOnGameLevel(cockUID) > 0;
}

int ApiHelper::GetCockLockedOnGameLevel(int64_t cockUID) {
    const auto cock = User().FindCock(cockUID);
    // An unknown rooster and a negative level id both come out as 0, which lets IsCockOnGameLevel
    // test for more than 0.
    return cock ? std::max(cock->gameLevelID, 0) : 0;
}

int64_t ApiHelper::GetCockLockedByGameLevel(int gropID, int levelID) {
    for (const auto& [uid, cock] : User().mCocks) {
        // Compares whole stage keys, the same form that GetCockLockedOnGameLevel answers.
        if (cock->gameLevelID == StageKey(gropID, levelID)) return uid;
    }
    return 0;
}

bool ApiHelper::IsCockLocked(int64_t cockUID) {
    const auto cock = User().FindCock(cockUID);
    return !cock || cock->isLocked;
}

void ApiHelper::LockCock(int64_t cockUID, bool isLocked, const ResultCallback<>& callback) {
    if (!User().FindCock(cockUID)) return Refuse(callback, "不存在的斗鸡");
    User().LockCock(cockUID, isLocked);
    Done(callback);
}

void ApiHelper::SellCock(int64_t cockUId, const ResultCallback<>& callback) {
    const auto cock = User().FindCock(cockUId);
    if (!cock) return RefuseThenTip(callback, fmt::format("斗鸡不存在：{}", cockUId));
    const auto* species = cock->GetSpecies();
    if (!species) return RefuseThenTip(callback, fmt::format("斗鸡数据不存在：{}", cock->ID));
    // An empty reason means that the rooster is free. This has to come before the gold is paid, as
    // nothing below can refuse.
    if (const auto reason = BusyReason(cockUId, "出售"); !reason.empty()) return RefuseThenTip(callback, reason);

    UpdateGold(species->Price);
    User().SellCock(cockUId);
    Done(callback);
}

bool ApiHelper::IsIncludeTalent(const std::vector<CockTalentInfo>& talents, const std::string& talentID) {
    // Compares ids alone, so the same talent with other stars counts as included.
    return std::ranges::find(talents, talentID, &CockTalentInfo::talentID) != talents.end();
}

void ApiHelper::GainNewTalent(CockInfo* cockInfo) {
    const auto* species = cockInfo ? cockInfo->GetSpecies() : nullptr;
    if (!species) return;

    const auto* own = StaticDataInterface::Talent.GetTalent(species->TalentID);
    // The species' own talent goes first and arrives with full stars, provided that it is missing
    // and the level suffices. Otherwise a random talent with the fewest stars is added, or none if
    // the pool is empty.
    if (own && !IsIncludeTalent(cockInfo->talents, own->ID) && cockInfo->level >= own->RequireLevel) {
        cockInfo->talents.push_back({own->ID, CockTalentInfo::kMaxStar});
        return;
    }
    const auto pool = StaticDataInterface::Talent.GetRandomTalentByType(Code(GainTalentType::AllRandom));
    if (!pool.empty()) cockInfo->talents.push_back({RandomHelper::RandomItem(pool), CockTalentInfo::kMinStar});
}

}  // namespace gf
