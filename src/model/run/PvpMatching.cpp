// The search for another player's line-up.

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

#include "framework/util/RandomHelper.h"
#include "model/Presenter.h"
#include "model/ResultCode.h"
#include "model/clock/WorldTimeManager.h"
#include "model/formulas/Stats.h"
#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "model/rules/CockRules.h"
#include "model/run/RunningManager.h"
#include "services/NetAPI.h"
#include "tables/roosters/StaticCockLevel.h"
#include "tables/roosters/StaticTalent.h"

namespace gf {
namespace {

constexpr int kSearchTimeoutSeconds = 10;
// An answer quicker than this is held back for a moment, to look like a search.
constexpr int kQuickAnswerSeconds = 4;

// Copies just the fields that the request carries. FromLineUp is its mirror, so a field added to
// one belongs in the other too.
LineUp ToLineUp(const std::vector<CockInfo>& cocks) {
    LineUp lineUp;
    for (const CockInfo& cock : cocks) {
        LineUpCock& entry = lineUp.emplace_back();
        entry.UID = cock.UID;
        entry.ID = cock.ID;
        entry.level = cock.level;
        entry.propertyGrowingUp = cock.propertyGrowingUp;
        for (const auto& [id, star] : cock.talents) entry.talents.push_back({id, star});
    }
    return lineUp;
}

std::vector<CockInfo> FromLineUp(const LineUp& lineUp) {
    std::vector<CockInfo> cocks;
    for (const LineUpCock& entry : lineUp) {
        // The reference holds only until the next emplace_back, which may move the elements.
        CockInfo& cock = cocks.emplace_back();
        cock.UID = entry.UID;
        cock.ID = entry.ID;
        cock.level = entry.level;
        cock.propertyGrowingUp = entry.propertyGrowingUp;
        for (const auto& [id, star] : entry.talents) cock.talents.push_back({id, star});
    }
    return cocks;
}

bool HasTalentsThatARoosterCanHold(const CockInfo& cock) {
    const auto isKnown = [](const CockTalentInfo& talent) {
        return StaticDataInterface::Talent.GetTalent(talent.talentID) &&
               talent.talentStar >= CockTalentInfo::kMinStar && talent.talentStar <= CockTalentInfo::kMaxStar;
    };
    // Repeated talents shrink the set: A, B, A makes three entries but two IDs, and the sizes then
    // differ. The views point into the rooster's own strings, which outlive the set.
    std::set<std::string_view> ids;
    for (const CockTalentInfo& talent : cock.talents) ids.insert(talent.talentID);
    return std::ssize(cock.talents) <= Constant::CockTalentNumber && ids.size() == cock.talents.size() &&
           std::ranges::all_of(cock.talents, isKnown);
}

// The server relays what other players sent it, so nothing about a rooster can be taken on trust: every number must
// be one that a player can reach.
bool CanFight(const CockInfo& cock) {
    const float mostGrowth = GameFunction::GetCockMaxGrowth();
    const auto hasGrowth = [&](CockPropertyType property) {
        const float growth = cock.GetGrowth(property);
        // The key must be present, so that a property left out is not taken for a growth of 0. A
        // NaN fails the comparisons and is refused as well.
        return cock.propertyGrowingUp.contains(property) && growth >= 0 && growth <= mostGrowth;
    };
    const bool isLevelKnown = cock.level >= 1 && cock.level <= StaticDataInterface::CockLevel.GetMaxLevel();
    return cock.GetSpecies() && isLevelKnown && std::ranges::all_of(kCockProperties, hasGrowth) &&
           HasTalentsThatARoosterCanHold(cock);
}

}  // namespace

// State of one search. Its lifetime marks the search as live: once the manager lets go of it, a
// reply still under way finds its weak pointer expired.
struct RunningManager::PvpSearch {
    std::vector<int64_t> cockUids;
    ResultCallback<> callback;
    int delayTime = 0;  // Seconds searched.
};

void RunningManager::StartPvpMatch(const std::vector<int64_t>& cockUids, ResultCallback<> callback) {
    // Comes before any change, so a refusal leaves the Pvp fields and a search already running as
    // they were.
    if (!WorldTimeManager::Instance->IsWorldTimeSafe()) {
        Presenter::Current().ShowTip("网络已断开,请检查网络");
        if (callback) callback(ResultCode::Refused);
        return;
    }

    const UserModel& user = UserModel::Instance();
    int64_t fightPower = 0;
    PvpMyCocks.clear();
    for (const int64_t cockUID : cockUids) {
        if (const auto cock = user.FindCock(cockUID)) PvpMyCocks.push_back(static_cast<const CockInfo&>(*cock));
        fightPower += GameFunction::GetMyCockFightPower(cockUID);
    }

    // Drops an earlier search without answering its callback. It has to precede the next lines,
    // because it clears the flag and the search that they set.
    CanclePvpMatch();
    PvpIsMatching = true;
    mPvpSearch = std::make_shared<PvpSearch>(PvpSearch{cockUids, std::move(callback)});
    PvpSchedulID = StartScheduler([this] { TickPvpSearch(); }, 1, -1);
    // A failed request needs no handler: the search then runs into its time-out.
    NetAPI::StartMatch(user.mUserID, user.mPvpInfo->pvpScore, fightPower, user.mNickName, ToLineUp(PvpMyCocks),
                       [this, search = std::weak_ptr(mPvpSearch)](int score, const std::string& name,
                                                                  const std::optional<LineUp>& cocks) {
                           // A reply without a line-up becomes an empty one, which
                           // CompletePvpMatch replaces with a generated opponent.
                           if (!search.expired()) OnPvpReply(score, name, FromLineUp(cocks.value_or(LineUp{})));
                       });
}

void RunningManager::TickPvpSearch() {
    // One tick a second, counted before the comparison, so the tenth tick ends the search. The
    // empty name makes CompletePvpMatch generate the opponent.
    if (mPvpSearch && ++mPvpSearch->delayTime >= kSearchTimeoutSeconds) FinishPvpSearch(0, {}, {});
}

void RunningManager::OnPvpReply(int score, std::string name, std::vector<CockInfo> enemyCocks) {
    // Stops the ticks first, so that the time-out cannot strike while the answer is held back.
    RemoveScheduler(std::exchange(PvpSchedulID, 0));
    // After 6 seconds the answer is used at once; after 2 it waits for a further random delay.
    if (mPvpSearch->delayTime >= kQuickAnswerSeconds) return FinishPvpSearch(score, name, enemyCocks);

    const auto delay = static_cast<float>(RandomHelper::RandomRange(1, kQuickAnswerSeconds));
    // The closure owns the name and roosters, since it runs after this method has returned.
    PvpDelayScheduleID = StartSchedulerOnce(
        [this, score, name = std::move(name), cocks = std::move(enemyCocks)] { FinishPvpSearch(score, name, cocks); },
        delay);
}

void RunningManager::FinishPvpSearch(int score, const std::string& name, const std::vector<CockInfo>& enemyCocks) {
    // A second owner keeps the UIDs and the callback alive when CanclePvpMatch resets the member.
    const std::shared_ptr<PvpSearch> search = mPvpSearch;
    if (!search) return;
    CompletePvpMatch(score, name, enemyCocks, search->cockUids);
    // Cleared before the callback runs, so that a callback which starts a new search does not have
    // that one cancelled.
    CanclePvpMatch();
    if (search->callback) search->callback(ResultCode::Done);
}

void RunningManager::CompletePvpMatch(int score, const std::string& name, const std::vector<CockInfo>& enemyCocks,
                                      const std::vector<int64_t>& cockUids) {
    // Takes the flag, so a result is accepted once per search and not at all after a cancel.
    if (!std::exchange(PvpIsMatching, false)) return;
    // One unfit rooster discards the server's whole line-up, name and score included; nothing is
    // mixed with the generated opponent.
    if (name.empty() || enemyCocks.size() != UserModel::kPvpTeamSize || !std::ranges::all_of(enemyCocks, CanFight))
        return CreatePvpEnemyInfo(cockUids);
    PvpEnemyNickName = name;
    PvpEnemyScore = score;
    PvpEnemyCocks = enemyCocks;
}

// Can be called with no search running, as StartPvpMatch does. The exchanges zero the stored IDs,
// so a timer is not removed twice under an old ID.
void RunningManager::CanclePvpMatch() {
    RemoveScheduler(std::exchange(PvpSchedulID, 0));
    RemoveScheduler(std::exchange(PvpDelayScheduleID, 0));
    PvpIsMatching = false;
    mPvpSearch.reset();
}

}  // namespace gf
