/*
 * Turns each game event into a named JSON record and hands it to MarletHelper::ReportEvent.
 * Records are built in layers: ReportPlacement adds where an ad was offered, ReportAd the fields
 * common to ad events, and ReportGrowth the growth mark. The start-up, guide and sheep-game events
 * skip these layers and so carry no mark. Nothing is remembered between calls, so the methods need
 * no order among themselves, but OnGameInit needs the plugin in Services::Current().
 */
#include "services/DataAnalyticsManager.h"

#include <nlohmann/json.hpp>

#include "framework/Config.h"
#include "framework/DataConstant.h"
#include "services/MarletHelper.h"
#include "services/Services.h"
#include "tables/GameEnums.h"

namespace gf {
namespace {

// The name for a step numbered from 1, and `otherwise` for any other number.
const char* StepName(int step, std::initializer_list<const char*> names, const char* otherwise) {
    // With the names {"成功", "失败"}, step 2 reads index 1 and gives "失败", while 0 and 3 give
    // `otherwise`.
    return step >= 1 && step <= std::ssize(names) ? std::data(names)[step - 1] : otherwise;
}

const char* NetworkName(NetworkKind kind) {
    switch (kind) {
        case NetworkKind::None: return "无网络";
        case NetworkKind::Mobile: return "移动网络";
        case NetworkKind::Local: return "WiFi";
    }
    // A kind that matches no case is reported with an empty name.
    return "";
}

const char* GetPositionType(std::string_view adPosition) {
    using namespace DataConstant;
    // Several placements share one label, so the label alone does not tell them apart; the
    // position is sent beside it.
    static constexpr std::pair<std::string_view, const char*> kTypes[] = {
        {AdPosition_AdBoxReward, "每日任务"},    {AdPosition_CatchGoldEgg, "解锁物品"},
        {AdPosition_RecoverStageEnergy, "加速"}, {AdPosition_SkipHatchTime, "加速"},
        {AdPosition_TrainSpeed, "加速"},         {AdPosition_RecoverCatchEnergy, "加速"},
    };
    for (const auto& [position, type] : kTypes) {
        if (position == adPosition) return type;
    }
    // A placement without a row above counts as a multiplied reward, so a new one of another type
    // needs its own row.
    return "多倍奖励";
}

const char* MatchResult(bool isWin) {
    return isWin ? "胜利" : "失败";
}

// Reports an event that counts towards the publisher's growth figures.
void ReportGrowth(const char* event, Json data) {
    data["growth_deepevent"] = 1;
    MarletHelper::ReportEvent(event, data);
}

void ReportAd(const char* event, const Json& more = Json::object()) {
    Json data{{"ad_type", "激励视频"}, {"rit_id", MarletConfig::AD_ID}};
    // On a shared name the member of `more` replaces the one set above, so a caller can override
    // the common fields.
    data.update(more);
    ReportGrowth(event, std::move(data));
}

void ReportPlacement(const char* event, const std::string& adPosition, const Json& more = Json::object()) {
    Json data{{"ad_position", adPosition}, {"ad_position_type", GetPositionType(adPosition)}};
    // Merged before ReportAd does its own merge, so `more` wins over the placement's fields, and
    // both win over the ad's.
    data.update(more);
    ReportAd(event, data);
}

}  // namespace

DataAnalyticsManager& DataAnalyticsManager::Instance() {
    static DataAnalyticsManager instance;
    return instance;
}

// The names stand in the order of DataGameInitSetp, which starts at 1: Open gives "打开App" and
// EnterMain, the sixth, "进入主界面". A step inserted in one list must be inserted in the other.
void DataAnalyticsManager::OnGameInit(DataGameInitSetp setp) {
    const char* name =
        StepName(Code(setp), {"打开App", "初始化时间", "加载配置文件", "加载资源", "加载用户存档", "进入主界面"}, "");
    const char* network = NetworkName(Services::Current().plugin->GetNetworkKind());
    MarletHelper::ReportEvent("marlet_game_init", {{"initid", Code(setp)}, {"initname", name}, {"network", network}});
}

void DataAnalyticsManager::OnGuideEvent(int groupId, int index, const std::string& desc) {
    constexpr int kIdsPerGroup = 1000;
    // Group 3, index 7 becomes 3007. An index must stay below 1000, since index 1000 of group 3
    // would share the id 4000 with index 0 of group 4.
    MarletHelper::ReportEvent("marlet_game_guide", {{"guideid", groupId * kIdsPerGroup + index}, {"guidedesc", desc}});
}

void DataAnalyticsManager::OnRewardVideoRequest() {
    ReportAd("marlet_game_request");
}

void DataAnalyticsManager::OnRewardVideoSend(const std::string& errCode, bool isSuccess) {
    ReportAd("marlet_game_send", {{"ad_code", errCode}, {"result", isSuccess ? "成功" : "失败"}});
}

void DataAnalyticsManager::OnRewardVideoButtonShow(const std::string& adPosition) {
    ReportPlacement("marlet_game_button_show", adPosition);
}

void DataAnalyticsManager::OnRewardVideoButtonClick(const std::string& adPosition) {
    ReportPlacement("marlet_game_button_click", adPosition);
}

void DataAnalyticsManager::OnRewardVideoShow(const std::string& adPosition) {
    // The position goes out twice, as the placement and as the description of the scene, whose own
    // id is fixed at "0".
    ReportPlacement("marlet_game_show", adPosition, {{"rit_scene", "0"}, {"rit_scene_describe", adPosition}});
}

void DataAnalyticsManager::OnRewardVideoShowEnd(const std::string& adPosition, AdCloseType closeType) {
    // Success is the default: FINISHED keeps it, and so does NONE. Only the two values tested
    // below change it.
    const char* result = "成功";
    if (closeType == AdCloseType::LOAD_FAILED) result = "失败";
    if (closeType == AdCloseType::CLOSE) result = "跳过";
    ReportPlacement("marlet_game_show_end", adPosition, {{"result", result}});
}

void DataAnalyticsManager::Task(const std::string& taskId, const std::string& taskName) {
    ReportGrowth("marlet_game_task",
                 {{"tasktype", "每日任务"}, {"taskid", taskId}, {"taskname", taskName}, {"result", 1}});
}

void DataAnalyticsManager::ButtonClick(const std::string& buttonName) {
    ReportGrowth("marlet_game_buttonclick", {{"buttonname", buttonName}, {"buttonresult", 1}});
}

void DataAnalyticsManager::UnlockLevel(int unlockId) {
    // The id is sent as text here, whereas Level() sends its stage key as a number.
    ReportGrowth("marlet_game_unlock", {{"unlocktype", "关卡解锁"}, {"unlockid", std::to_string(unlockId)}});
}

void DataAnalyticsManager::UpgradeBuild(const std::string& buildType, int level) {
    ReportGrowth("custom_event_upgradebuilding", {{"buildtype", buildType}, {"level", level}});
}

void DataAnalyticsManager::CatchData(int setp) {
    // Entering has no place in the list: step 0 falls outside it and takes the last argument, as
    // would 5 or a negative step.
    ReportGrowth("custom_event_catchcricket",
                 {{"step", StepName(setp, {"抛射", "成功捕获", "未捕获", "退出"}, "进入")}});
}

void DataAnalyticsManager::Level(int levelId, int setp) {
    // Step 1 is a win and 2 a loss; 0, like any other number, is reported as entering.
    ReportGrowth("custom_event_level", {{"step", StepName(setp, {"成功", "失败"}, "进入")}, {"levelid", levelId}});
}

void DataAnalyticsManager::Mating(int number, bool isSample) {
    ReportGrowth("custom_event_mating", {{"Number", number}, {"Type", isSample ? "同种" : "不同种"}});
}

void DataAnalyticsManager::Dispatch(int index) {
    ReportGrowth("custom_event_dispatch", {{"Index", index}});
}

void DataAnalyticsManager::UnlockSeat(const std::string& type) {
    ReportGrowth("custom_event_unlock_seat", {{"SeatType", type}});
}

void DataAnalyticsManager::BuyPropId(int propId) {
    ReportGrowth("custom_event_buy_prop_id", {{"PropId", propId}});
}

void DataAnalyticsManager::FightCockType(int cockId, const std::string& cockName) {
    ReportGrowth("custom_event_fight_cock_type", {{"CockId", cockId}, {"CockName", cockName}});
}

void DataAnalyticsManager::FightPVPResult(int pvpLevel, bool isWin) {
    ReportGrowth("custom_event_fight_pvp_result", {{"PVPLevel", pvpLevel}, {"Result", MatchResult(isWin)}});
}

void DataAnalyticsManager::GetPVPReward(int pvpLevel) {
    ReportGrowth("custom_event_get_pvp_reward", {{"PVPLevel", pvpLevel}});
}

void DataAnalyticsManager::SheepGameResult(bool isWin) {
    MarletHelper::ReportEvent("custom_event_sheep_game_result", {{"Result", MatchResult(isWin)}});
}

}  // namespace gf
