#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/CustomBehaviour.h"
#include "model/ResultCode.h"
#include "model/records/AuctionItem.h"
#include "model/records/CockInfo.h"

namespace gf {

// What lives only while the game runs but must survive scene changes, and the one-second tick that drives the
// player's countdowns. Nothing here is saved.
class RunningManager : public CustomBehaviour {
public:
    static inline Ref<RunningManager> Instance;

    // Starts the tick. Call it once the player state has been loaded and caught up.
    void Init();

    // Looks for an opponent on the server and makes one up when none comes in time. Answers Done when the Pvp fields
    // below are filled, Refused without a valid clock, and not at all after CanclePvpMatch.
    void StartPvpMatch(const std::vector<int64_t>& cockUids, ResultCallback<> callback);
    // Ends the search with the server's opponent, or with a generated one when that is unusable.
    void CompletePvpMatch(int score, const std::string& name, const std::vector<CockInfo>& enemyCocks,
                          const std::vector<int64_t>& cockUids);
    void CreatePvpEnemyInfo(const std::vector<int64_t>& cockUids);
    void CanclePvpMatch();

    // Fills `mAuctionItems` with two lots of computer sellers and then the player's own, if any.
    void InitAuctionItemInfo(int acutionID, const std::optional<AuctionItem>& auctionItem, bool isHasGuide);
    // A random species of the quality and heterogeneity, or a normal one when there is none; 0 failing that too.
    static int CreateAuctionCock(int quality, int typeIndex);

    // Notes from one screen to the next.
    std::string OpenDialog;  // The dialog that the village opens when it next starts.
    int AtlasCockID = 0;     // The species that the handbook next opens on.
    bool IsOpenAdsBox = false;
    bool IsOpenFiveStar = false;  // A rating request is due.
    bool IsLotteryDrawing = false;
    CatchProgressType mCatchProgressType = CatchProgressType::None;

    // When above 0, each overrides that value of the next rooster gained, once.
    int NextGainCockID = 0;
    int NextGainCockGrowProperty = 0;

    // The fight about to start.
    BattleType CurBattleType = BattleType::Pve;
    int GameGroupID = 0;
    int GameLevelID = 0;
    bool IsFightSweep = false;  // A replay of a won level.

    std::vector<CockInfo> PvpMyCocks;
    std::vector<CockInfo> PvpEnemyCocks;
    std::string PvpEnemyNickName;
    int PvpEnemyScore = 0;
    int64_t PvpMyScore = 0;  // As it stood when the fight began.
    bool PvpIsMatching = false;

    std::vector<AuctionItem> mAuctionItems;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void EndAuction() { mAuctionItems.clear(); }

protected:
    void Awake() override;

private:
    struct PvpSearch;

    void Tick();
    void TickPvpSearch();
    void OnPvpReply(int score, std::string name, std::vector<CockInfo> enemyCocks);
    void FinishPvpSearch(int score, const std::string& name, const std::vector<CockInfo>& enemyCocks);

    // The search in progress. Its reply holds it weakly, and so cannot be taken for that of a later search.
    std::shared_ptr<PvpSearch> mPvpSearch;
    int64_t PvpSchedulID = 0;
    int64_t PvpDelayScheduleID = 0;
};

}  // namespace gf
