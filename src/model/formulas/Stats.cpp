// Stats, fight power and the permanent bonuses.

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "framework/Constant.h"
#include "model/formulas/Stats.h"
#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "tables/GameEnums.h"
#include "tables/campaign/StaticGamelevel.h"
#include "tables/economy/StaticProps.h"
#include "tables/roosters/StaticCock.h"
#include "tables/roosters/StaticCockGeneration.h"
#include "tables/tasks/StaticAchievement.h"
#include "tables/tasks/StaticAtlasTask.h"

namespace gf {
namespace {

// Growth of a stat per level above 1, as a share of its level-1 value, so the steps are linear and
// do not compound.
constexpr float kStatPerLevel = 0.05f;
// Eight points of hp weigh as much in fight power as one point of attack, defense or momentum.
constexpr float kHpWeight = 0.125f;
// Indexed by the star minus 1, so the order of the entries matters: one star gives 2 percent,
// three stars give 8.
constexpr std::array kPercentPerTalentStar = {2, 4, 8};

// Toward zero. An opponent from the server may bring any number, and one out of range must not be undefined.
int Truncate(float value) {
    // Just under the largest int, 2147483647. That number itself has no exact float: it rounds up
    // to 2147483648, which no longer fits an int.
    constexpr float kLimit = 2e9f;
    // NaN has to be caught first, because clamp hands it through unchanged and converting it to
    // int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

// How often the player has done what an atlas task of this type asks, for one rooster. A rooster
// without a sample record counts 0 for each type, even for auctions, whose count is not kept in
// the record.
int AtlasCount(int cockID, TaskType type) {
    const UserModel& user = UserModel::Instance();
    const SampleCockInfo* entry = FindValue(user.mSampleCocks, cockID);
    if (!entry) return 0;
    switch (type) {
        case TaskType::MatingOnce: return entry->matingTimes;
        case TaskType::CatchCockOnce: return entry->catchTimes;
        case TaskType::AuctionOnce: return user.GetStatueCount(cockID);
        case TaskType::DispatchOnce: return entry->dispatchTimes;
        case TaskType::ComboCockOnce: return entry->comboTimes;
        default: return 0;
    }
}

// Each task has to reach its own Parameter; there is no partial credit. An empty list counts as
// met, since all_of is true when there is nothing to test.
bool MeetsAtlasTasks(int cockID, const StaticAtlasTask::Rows& tasks) {
    return std::ranges::all_of(tasks, [cockID](const Static_AtlasTask_t* task) {
        return AtlasCount(cockID, static_cast<TaskType>(task->TaskType)) >= task->Parameter;
    });
}

// Adds up one bonus column over the completed achievements. The column comes in as a pointer to
// member, so that the four public getters below share this walk.
int SumOfAchievements(int Static_Achievement_t::*bonus) {
    int sum = 0;
    for (const auto& [id, record] : UserModel::Instance().mAchievementInfos) {
        // An unfinished achievement and a completed one whose ID has no table row both end up as
        // null here and add nothing.
        const auto* row = record.isComplete ? StaticDataInterface::Achievement.GetAchievement(id) : nullptr;
        if (row) sum += row->*bonus;
    }
    return sum;
}

}  // namespace

// The ID only decides whether the species exists; the numbers come from the caller. With growth
// 150, base 40 and level 11, the level-1 value is 60, ten levels add 60 * 0.05 * 10 = 30, and the
// result is 90.
int GameFunction::GetCockProperty(int cockID, float growth, int baseValue, int level) {
    if (!StaticDataInterface::Cocks.GetCock(cockID)) return 0;
    const float atLevelOne = growth / 100 * static_cast<float>(baseValue);
    // The level becomes a float before 1 is taken off, so even the lowest int cannot overflow in
    // the subtraction.
    return Truncate(atLevelOne + atLevelOne * kStatPerLevel * (static_cast<float>(level) - 1));
}

// Adds the growth of each entry in kCockProperties as floats and truncates once at the end, so
// fractions of several properties can still make up a whole point.
int GameFunction::GetCockGrowingScore(const CockInfo& cock) {
    if (!cock.GetSpecies()) return 0;
    float score = 0;
    for (const CockPropertyType property : kCockProperties) score += cock.GetGrowth(property);
    return Truncate(score);
}

// Quality numbers fall as roosters get better, hence the worst quality minus this one. With 15 as
// the worst, quality 13 is two steps up, and a growth of 100 becomes 100 + 2 * 30 = 160.
float GameFunction::GetCockGrowValueCorrection(int growValue, int quality) {
    return static_cast<float>((Constant::Cock_Quality_Min - quality) * kGrowthPerQuality + growValue);
}

// Fed to the cap of the last generation, with the last item over it, then bred once more, into the rarest species.
float GameFunction::GetCockMaxGrowth() {
    // Each maximum is taken on its own, so cap and promotion may come from different generations.
    // They start at 0, which is also what an empty table yields.
    int cap = 0, promotion = 0, food = 0;
    for (const auto& generation : StaticDataInterface::CockGeneration.mDatas) {
        cap = std::max(cap, generation.MaxQualifications);
        promotion = std::max(promotion, generation.PromoteQualifications);
    }
    for (const auto* item : StaticDataInterface::Props.GetPropsByType(PropsType::CockProperty))
        food = std::max(food, item->Parameter);
    // The whole span of qualities, counted a second time: the correction of the cap below already
    // holds it once. With qualities from 15 to 9 each part is 180, so quality brings 360 in all.
    const int rarest = (Constant::Cock_Quality_Min - Constant::Cock_Quality_Max) * kGrowthPerQuality;
    return GetCockGrowValueCorrection(cap, Constant::Cock_Quality_Max) + static_cast<float>(food + promotion + rarest);
}

// The table holds a total over the properties, while the quality correction applies to a single
// one. The total is therefore split, corrected and multiplied back, and one step of quality moves
// the result by kGrowthPerQuality for each property.
int GameFunction::GetRequireGrowScoreByMating(int childIndex, int quality) {
    const auto* generation = StaticDataInterface::CockGeneration.GetCockGeneration(childIndex);
    if (!generation) return 0;
    constexpr int kProperties = kCockProperties.size();
    return Truncate(kProperties *
                    GetCockGrowValueCorrection(generation->AssistantQualifications / kProperties, quality));
}

// With hp 800, attack 100, defense 60 and momentum 40 the power is 100 + 200 = 300. Talents of two
// and three stars add 4 + 8 = 12 percent, which gives 336.
int GameFunction::GetCockBaseFightPower(float hp, float attack, float defense, float momentum,
                                        const std::vector<CockTalentInfo>& talents) {
    // Percentages of several talents are summed before they are applied once, so the order of the
    // talents does not matter.
    int percent = 0;
    // The star is clamped before it picks a table entry, so a talent with 0 stars still earns the
    // percentage of the lowest star.
    for (const CockTalentInfo& talent : talents)
        percent +=
            kPercentPerTalentStar[std::clamp(talent.talentStar, CockTalentInfo::kMinStar, CockTalentInfo::kMaxStar) -
                                  1];
    const float power = hp * kHpWeight + attack + defense + momentum;
    return Truncate(power + power * static_cast<float>(percent) / 100);
}

int GameFunction::GetMyCockFightPower(int64_t cockUID) {
    const auto cock = UserModel::Instance().FindCock(cockUID);
    // Either the rooster or its computed stats may be absent, and both cases end in a power of 0.
    const CockProperty* stats = cock ? cock->GetRealData() : nullptr;
    return stats ? GetCockBaseFightPower(stats->hp, stats->attack, stats->defense, stats->momentum, cock->talents) : 0;
}

// Runs GetCockProperty backwards for attack. A fight power of 1200 leaves 300 for attack; at level
// 11 the factor is 1.5, so 200 is needed at level 1, and with a species attack of 100 that is a
// growth of 200.
float GameFunction::GetCockQualificationsByFightPower(float fightPower, int cockID, int level) {
    const auto* species = StaticDataInterface::Cocks.GetCock(cockID);
    if (!species) return 0;
    const float levelFactor = 1 + kStatPerLevel * static_cast<float>(level - 1);
    return fightPower * 0.25f / levelFactor / static_cast<float>(species->Attack) * 100;
}

std::optional<CockInfo> GameFunction::CreateEnemyCock(int groupID, int levelID) {
    const auto* level = StaticDataInterface::GameLevel.GetGameLevel(groupID, levelID);
    if (!level) return std::nullopt;
    CockInfo enemy;
    enemy.ID = level->Cocks;
    enemy.level = level->CocksLevel;
    // The table has a single growth number for an opponent, so all its properties share it.
    enemy.SetAllGrowth(static_cast<float>(level->Grow));
    enemy.talents = {{level->Talent1, level->Talent1Level}, {level->Talent2, level->Talent2Level},
                     {level->Talent3, level->Talent3Level}, {level->Talent4, level->Talent4Level},
                     {level->Talent5, level->Talent5Level}, {level->Talent6, level->Talent6Level}};
    // A level may fill fewer than six slots. A blank one must go, because GetCockBaseFightPower
    // would raise its star to the minimum and grant a bonus for it.
    std::erase_if(enemy.talents, [](const CockTalentInfo& talent) { return talent.talentID.empty(); });
    return enemy;
}

float GameFunction::GetAddFightPowerBySample() {
    // Every rooster's stats ask for this sum, and the tasks differ only by gain type: look each list up once.
    std::map<int, StaticAtlasTask::Rows> tasksByGainType;
    float percent = 0;
    for (const auto* species : StaticDataInterface::Cocks.GetAllSampleCocks()) {
        // try_emplace puts in an empty list and reports whether the key is new, so the table is
        // searched only the first time a gain type turns up.
        const auto [tasks, isNew] = tasksByGainType.try_emplace(species->GainType);
        if (isNew) tasks->second = StaticDataInterface::AtlasTask.GetDescription(species->GainType);
        if (MeetsAtlasTasks(species->ID, tasks->second)) percent += species->AtlasBuff;
    }
    return percent;
}

// The same test that decides whether a species adds its AtlasBuff in GetAddFightPowerBySample, so
// the two must stay in step. An unknown ID is never complete.
bool GameFunction::IsAtlasTaskComplete(int cockID) {
    const auto* species = StaticDataInterface::Cocks.GetCock(cockID);
    return species && MeetsAtlasTasks(cockID, StaticDataInterface::AtlasTask.GetDescription(species->GainType));
}

int GameFunction::GetAddFightPowerByAchievement() {
    return SumOfAchievements(&Static_Achievement_t::Power);
}

int GameFunction::GetArchitectureUplevelDiscountByAchievement() {
    return SumOfAchievements(&Static_Achievement_t::Architecture);
}

int GameFunction::GetMakeSlingShotDiscountByAchievement() {
    return SumOfAchievements(&Static_Achievement_t::Slingshot);
}

int GameFunction::GetFeedExpEfficiencyByAchievement() {
    return SumOfAchievements(&Static_Achievement_t::commodity);
}

}  // namespace gf
