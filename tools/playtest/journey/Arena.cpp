// The arena: its chests, and a match a visit.
#include <fmt/core.h>

#include <algorithm>

#include "competitions/pvp/PvpAddCockItem.h"
#include "model/formulas/Eligibility.h"
#include "model/formulas/Stats.h"
#include "model/records/CockInfo.h"
#include "model/run/RunningManager.h"
#include "playtest/Selector.h"
#include "playtest/journey/Errands.h"
#include "playtest/journey/Plans.h"
#include "playtest/journey/Visitor.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"

namespace gf {
namespace {

using Plans::Player;

// Answers the lowest slot whose chest has that status. A slot that holds no chest gives null and
// is passed over, and nullopt means that no chest matches.
std::optional<int> FindChest(PvpRewardBoxStatus status) {
    for (int slot = 0; slot < PvpInfo::kBoxSlots; ++slot) {
        const PvpRewardBoxInfo* chest = Player().FindPvpRewardBox(slot);
        if (chest && chest->status == status) return slot;
    }
    return std::nullopt;
}

// Opens what is ready first, then sets at most one locked chest to unlock.
void TendChests(Visitor& visitor) {
    const auto unlocked = [] {
        int64_t count = 0;
        for (int slot = 0; slot < PvpInfo::kBoxSlots; ++slot) {
            const PvpRewardBoxInfo* chest = Player().FindPvpRewardBox(slot);
            count += chest && chest->status == PvpRewardBoxStatus::Unlocked;
        }
        return count;
    };
    visitor.Repeat(
        "opening a chest", "the unlocked chests", [&] { return unlocked() > 0; }, unlocked,
        [&] { visitor.Tap("@OpenBoxClick"); });
    const std::optional<int> locked = FindChest(PvpRewardBoxStatus::Locking);
    // Only one chest is set going at a time: with slot 0 unlocking and slot 1 locked, nothing is
    // tapped.
    if (!locked || FindChest(PvpRewardBoxStatus::Unlocking)) return;
    visitor.Tap(fmt::format("PvpBoxItem[{}]", *locked));
    visitor.Tap("@UnlockChest");
}

void ClaimRanks(Visitor& visitor) {
    const auto isDue = [] {
        return FindFirstValue(Player().mPvpInfo->pvpLevelRewardInfos,
                              [](const PvpRewardLevelInfo& rank) { return !rank.isReceived; });
    };
    // With no rank reward due, the rank dialog stays shut, so there is nothing to close either.
    if (!isDue()) return;
    visitor.Tap("@Segment");
    const auto received = [] {
        return std::ranges::count_if(Player().mPvpInfo->pvpLevelRewardInfos,
                                     [](const auto& rank) { return rank.second.isReceived; });
    };
    visitor.Repeat("a claim", "the rank rewards received", isDue, received, [&] { visitor.Tap("@receive"); });
    visitor.Tap("DanRewardDialog > Close");
}

// Reads the line-up from the places on the screen, not from the model, so it comes out empty while
// they are not shown. The position in the result serves as the place's number.
std::vector<int64_t> LineUp() {
    std::vector<int64_t> uids;
    for (const Ref<Node>& place : Select("PvpAddCockItem")) uids.push_back(place->GetComponent<PvpAddCockItem>()->UID);
    return uids;
}

// Goes place by place and seats the strongest rooster that may stand there. The line-up is read
// again for each place, because a pick changes what the eligibility check must judge the next one
// by.
void StrengthenLineUp(Visitor& visitor) {
    for (int place = 0; place < std::ssize(LineUp()); ++place) {
        const std::vector<int64_t> lineUp = LineUp();
        int64_t best = lineUp[place];
        for (const auto& [uid, cock] : Player().mCocks) {
            // The bar rises with each better find: against a seated 500, candidates of 450, 700
            // and 600 leave the 700. An equal power does not count as stronger, so it causes no
            // swap.
            const bool isStronger = Plans::Power(*cock) > GameFunction::GetMyCockFightPower(best);
            if (isStronger && GameFunction::IsCockCanPvp(uid, place, lineUp, false)) best = uid;
        }
        if (best == lineUp[place]) continue;
        visitor.Tap(fmt::format("PvpAddCockItem[{}]", place));
        visitor.Pick(best, "@onPvp");
        // The places must be back on the screen before the loop reads them again; an empty reading
        // would end it with places still unvisited.
        visitor.Await("PvpAddCockItem");
    }
}

int OwnPower(const std::vector<CockInfo>& lineUp) {
    int power = 0;
    for (const CockInfo& cock : lineUp) power += GameFunction::GetMyCockFightPower(cock.UID);
    return power;
}

int OpposingPower(const std::vector<CockInfo>& lineUp) {
    int power = 0;
    for (const CockInfo& cock : lineUp) {
        const CockProperty* stats = cock.GetRealData();
        // An opponent without stats adds nothing to the sum.
        if (stats)
            power += GameFunction::GetCockBaseFightPower(stats->hp, stats->attack, stats->defense, stats->momentum,
                                                         cock.talents);
    }
    return power;
}

}  // namespace

// Plays at most one match a visit. Chests and rank rewards come first, and the line-up is
// strengthened before the search, since the search takes it into the match.
void Errands::FightInArena(Visitor& visitor) {
    constexpr float kLongestSearch = 30;
    if (!GameFunction::IsModuleOpen(OpenModuleType::Pvp) || visitor.diary.matchesThisVisit > 0) return;
    visitor.Tap("BuildPvp");
    visitor.Await("PvpDialog");
    TendChests(visitor);
    ClaimRanks(visitor);
    visitor.Await("PvpAddCockItem");
    StrengthenLineUp(visitor);
    ++visitor.diary.matchesThisVisit;
    // Score and rank are noted before the match, which may change them: the score is compared
    // afterwards, and the result is booked under the tier in which the match began.
    const int64_t score = Player().mPvpInfo->pvpScore;
    const int rank = Player().GetPvpLevel();
    Visitor::Diary::Matches& matches = visitor.diary.matchesByTier[PvpTier(rank)];
    visitor.Tap("@FindEnemy");
    // The arena's dialog going away is the sign that an opponent was found.
    visitor.Await([] { return !Visitor::Sees("PvpDialog"); }, "an opponent", kLongestSearch);
    const RunningManager& match = *RunningManager::Instance;
    const int power = OwnPower(match.PvpMyCocks), opposed = OpposingPower(match.PvpEnemyCocks);
    // The way home leads through the three rounds.
    visitor.GoHome();
    // Only a win raises the score.
    const bool isWon = Player().mPvpInfo->pvpScore > score;
    ++matches.played;
    matches.won += isWon;
    fmt::print("  arena match at rank {}: {} against {}, {}\n", rank, power, opposed, isWon ? "won" : "lost");
    visitor.diary.usedModules.insert(OpenModuleType::Pvp);
}

}  // namespace gf
