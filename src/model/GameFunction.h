#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/util/DateTime.h"
#include "model/records/AuctionItem.h"
#include "model/records/CockInfo.h"
#include "model/records/RewardInfo.h"
#include "tables/GameEnums.h"

namespace gf {

class Image;
class Node;
struct Static_Shop_t;
class Text;

// The formulas and checks that every screen and the rule book must agree on.
// Quality numbers run backwards: 9 is the best, 15 the worst.
class GameFunction {
public:
    GameFunction() = delete;

    static constexpr int kGrowthPerQuality = 30;

    // Stats and fight power.

    // One stat: `growth` percent of the base, and 5 percent more for each level above 1.
    static int GetCockProperty(int cockID, float growth, int baseValue, int level);
    static int GetCockGrowingScore(const CockInfo& cock);
    // Each step of quality above the worst is worth kGrowthPerQuality.
    static float GetCockGrowValueCorrection(int growValue, int quality);
    // The most growth that any rooster can reach on a property.
    static float GetCockMaxGrowth();
    // The growth score that the assistant of a rooster of this generation and quality needs.
    static int GetRequireGrowScoreByMating(int childIndex, int quality);
    static int GetCockBaseFightPower(float hp, float attack, float defense, float momentum,
                                     const std::vector<CockTalentInfo>& talents);
    // 0 for a rooster that the player does not own.
    static int GetMyCockFightPower(int64_t cockUID);
    // The growth at which the species' attack makes up a quarter of `fightPower`.
    static float GetCockQualificationsByFightPower(float fightPower, int cockID, int level);
    static std::optional<CockInfo> CreateEnemyCock(int groupID, int levelID);

    // Atlas and achievement bonuses, in percent. They walk their tables on every call.

    static float GetAddFightPowerBySample();
    static bool IsAtlasTaskComplete(int cockID);
    static int GetAddFightPowerByAchievement();
    static int GetArchitectureUplevelDiscountByAchievement();
    static int GetMakeSlingShotDiscountByAchievement();
    static int GetFeedExpEfficiencyByAchievement();

    // Prices and rewards.

    static int GetArchitectureUpLevelRealPrice(int price);
    static int GetMakeSlingshotRealPrice(int price);
    // What buying `groupCount` of a shop offer at once costs, discount included.
    static int64_t GetShopPrice(const Static_Shop_t& entry, int groupCount);
    static int GetFeedEfficiencyRealExp(int exp);
    // Draws a new price on every call unless the item is the player's own.
    static int GetAuctionDealPrice(const AuctionItem& item);
    static int64_t GetOpenPvpRewardBoxByDiamond(int64_t remainingSeconds);
    // The feed doubles `multiple` times. None for an unknown realm.
    static std::optional<RewardInfo> GetDispatchReward(int dispatchID, int multiple);
    static int GetAdsGoldReward();
    static int GetAdsDiamondReward();
    static int GetAdsBuildPropsReward();
    static int GetAdsFeedPropsReward();

    // Display. The names of qualities, levels and buildings are in tables/DisplayNames.h.

    static Color GetColorByQuality(int quality);
    static int GetCockQualitySpriteIndex(int quality);
    static void SetCockQuality(int quality, Image* image);
    // Fills whichever parts of a rooster card are given.
    static void SetCockInfo(int cockID, Image* frame, Image* icon, Text* name = nullptr, Image* quality = nullptr,
                            Node* variantMark = nullptr, Node* mythMark = nullptr);
    // The sprite path of the grade that a growth value earns.
    static std::string GetCockPropertyQuality(float growth);
    // "9999", "1.2万", "3亿": one decimal, never rounded up.
    static std::string GetScienceNumber(int64_t number);

    // Tasks.

    // The one entry through which game events advance daily tasks, the main quest and achievements.
    // `condition` qualifies the event (a quality, a generation, a building); `count` is how often or how much.
    static void ExecTaskEvent(TaskType taskType, int condition, int64_t count);
    // The types that ExecTaskEvent takes to at least one task system.
    static std::vector<TaskType> RoutedTaskTypes();
    // Counts what the player already has toward a main-quest task that has just begun. Nothing happened in the
    // game, so no daily task and no achievement takes a step.
    static void RefreshGuideTask(TaskType taskType, int condition);

    // Eligibility. `selectCocks` holds a picker's slots, with 0 for an empty one.

    // Whether the level with this stage key has been won.
    static bool IsOpenFunction(int stageKey);
    static bool IsOpenFunction(int groupID, int levelID);
    static bool IsModuleOpen(OpenModuleType module);
    static bool IsCockCanSell(int64_t cockUID, bool isShowTip);
    // `index` 0 picks the main rooster, 1 its assistant.
    static bool IsCockCanMating(int64_t cockUID, int index, const std::vector<int64_t>& selectCocks, bool isShowTip);
    static bool IsCockCanDispatch(int64_t cockUID, const std::vector<int64_t>& selectCocks, bool isShowTip);
    static bool IsCockCanTrain(int64_t cockUID, bool isShowTip);
    static bool IsCockCanAuction(int64_t cockUID, const std::vector<int64_t>& selectCocks, bool isShowTip);
    static bool IsCockCanPvp(int64_t cockUID, int index, const std::vector<int64_t>& selectCocks, bool isShowTip);
    static bool IsCockCanMecha(int comboCockID, int64_t selectedUID, int64_t cockUID, bool isShowTip);
    // Whether a next level exists and its materials are at hand. Gold is not tested.
    static bool BuildingTrainIsCanUpLevel();
    static bool BuildingMatingIsCanUpLevel();
    static bool BuildingCatchIsCanUpLevel();
    static bool BuildingPropsHouseIsCanUpLevel();

    // Event windows, at UTC+8. While the clock is not valid the contest is closed and the season end is 0.

    static bool IsBeautyDuring();
    // The open contest window, 1 to 3, or 0.
    static int GetBeautyDuringIndex();
    // The time stamp of the coming Sunday's last second.
    static int64_t GetPvpEndDownTime();
    static DateTime GetSundayDate(const DateTime& dateTime, int hours, int minutes, int seconds);
    static bool IsLotteryDuring();
    // Whether the player has won a real prize.
    static bool IsLetteryReward();

    // Ads and the outside world.

    static void OpenAdsTip(const std::string& tittleName, const std::string& adPosition, std::function<void()> confirm,
                           std::function<void()> cancel = {});
    // Every rewarded ad goes through here. `callback` runs only for a video watched to its end, possibly after the
    // dialog that asked for it has closed.
    static void ShowRewardAd(const std::string& adPosition, std::function<void()> callback = {});
    // Whether a browser took the address.
    static bool OpenUrl(const std::string& url);
};

}  // namespace gf
