// The opponent that stands in when the server finds none.

#include <algorithm>
#include <array>
#include <numeric>

#include "framework/util/Utils.h"
#include "model/formulas/Stats.h"
#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "model/rules/CockRules.h"
#include "model/run/RunningManager.h"
#include "names/NicknameUtil.h"
#include "tables/pvp/StaticPvpLevelDraw.h"
#include "tables/roosters/StaticTalent.h"

namespace gf {
namespace {

constexpr int kOpponentLevel = 10;
constexpr std::array kPowerShares = {1.1f, 1.0f, 0.9f};
constexpr size_t kStrongestCounted = 4;
constexpr int kPowerDivisor = 6;
constexpr int kMaleRollLimit = 80;
// Sound tables need a handful of draws. With unsound ones, a poor opponent beats a frozen game.
constexpr int kMaxDraws = 1000;

// The strongest roosters count besides the line-up, so that fielding weak ones does not buy an easy opponent.
float PowerPerRooster(const std::vector<int64_t>& cockUids) {
    // A fielded rooster that is also among the strongest counts twice. With powers 500, 400, 300,
    // 200 and 100 and the last three fielded, the sum is 1400 + 600 = 2000, and 2000 / 6 gives 333
    // in whole numbers. The divisor stays the same however few roosters there are.
    std::vector<int> powers;
    for (const auto& [uid, cock] : UserModel::Instance().mCocks)
        powers.push_back(GameFunction::GetMyCockFightPower(uid));
    std::ranges::sort(powers, std::greater{});
    // The minimum keeps resize from padding a small flock with zeros.
    powers.resize(std::min(powers.size(), kStrongestCounted));
    for (const int64_t cockUID : cockUids) powers.push_back(GameFunction::GetMyCockFightPower(cockUID));
    const int64_t wholePower = std::accumulate(powers.begin(), powers.end(), int64_t{0}) / kPowerDivisor;
    return static_cast<float>(wholePower);
}

// Redraws until the species exists and no team member shares its breed. When the draws run out,
// the last one is kept as it is.
CockInfo DrawNewBreed(const std::vector<CockInfo>& team, int64_t score) {
    CockInfo cock;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        cock.ID = StaticDataInterface::PvpLevelDraw.GetPvpMathCockID(score);
        const auto isNamesake = [&](const CockInfo& member) { return member.IsSameBreed(cock); };
        if (cock.GetSpecies() && std::ranges::none_of(team, isNamesake)) break;
    }
    return cock;
}

void DrawTalents(CockInfo& cock, const Static_PvpLevelDraw_t& rank) {
    // The drawn number is raised by one, and talents the rooster already holds count towards it: a
    // draw of 2 means 3 in all, so with one held two are added.
    const int wanted = RandomHelper::RandomItem(Utils::ParseList<int>(rank.TalentNumSection)) + 1;
    const auto starWeights = Utils::ParseList<int>(rank.TalentStarWeight);
    for (int draw = 0; draw < kMaxDraws && std::ssize(cock.talents) < wanted; ++draw) {
        // The index starts at 0 and stars at 1, so the first weight belongs to one star.
        const int star = RandomHelper::RandomWeightsIndex(starWeights) + 1;
        const std::string id = RandomHelper::RandomItem(StaticDataInterface::Talent.GetRandomTalentByStar(star));
        // An empty or repeated talent uses up a draw and adds nothing.
        if (!id.empty() && !ApiHelper::IsIncludeTalent(cock.talents, id)) cock.talents.push_back({id, star});
    }
}

}  // namespace

void RunningManager::CreatePvpEnemyInfo(const std::vector<int64_t>& cockUids) {
    const UserModel& user = UserModel::Instance();
    const int64_t score = user.mPvpInfo->pvpScore;
    const float power = PowerPerRooster(cockUids);
    const auto* rank = StaticDataInterface::PvpLevelDraw.GetPvpReward(user.GetPvpLevel());
    // Rolls above 80 are female, which makes about one opponent in five.
    const bool isFemale = RandomHelper::RandomRange(0, 100) > kMaleRollLimit;
    PvpEnemyNickName = NicknameUtil::GetRandomNickname(isFemale ? 1 : 0);

    std::vector<CockInfo> team;
    for (const float share : kPowerShares) {
        CockInfo cock = DrawNewBreed(team, score);
        // Numbers the team 0, 1, 2 before the shuffle, so the UIDs are distinct but do not tell
        // the final position.
        cock.UID = std::ssize(team);
        cock.level = kOpponentLevel;
        // Needs the species ID and aims at this rooster's share: a power of 333 gives targets of
        // about 366, 333 and 300.
        cock.SetAllGrowth(GameFunction::GetCockQualificationsByFightPower(power * share, cock.ID, kOpponentLevel));
        // Precedes DrawTalents, whose count and duplicate check take in the talents already held.
        cock.AddSpeciesTalent();
        if (rank) DrawTalents(cock, *rank);
        team.push_back(std::move(cock));
    }
    PvpEnemyCocks = RandomHelper::RandomSortList(team);
    // A player's score of 1000 gives an opponent between 850 and 1200.
    PvpEnemyScore = static_cast<int>(RandomHelper::RandomRange(0.85f, 1.2f) * static_cast<float>(score));
}

}  // namespace gf
