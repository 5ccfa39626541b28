/*
 * Holds the fixed texts that label analytics events, in three groups: rewarded-ad placements,
 * building types and unlocked seats. Code refers to a constant by its name while the events carry
 * its Chinese text, so editing a text starts a new label and parts later data from earlier. The
 * constants are inline, so all sources that include them share one definition. Texts repeat within
 * and between groups, so a text alone does not identify its constant.
 */
#pragma once

// Labels under which ads, buildings and seats appear in the analytics events.
namespace gf::DataConstant {

// Rewarded-ad placements.
inline constexpr const char* AdPosition_AdBoxReward = "广告宝箱";
inline constexpr const char* AdPosition_BoostMorale = "提升战力";
inline constexpr const char* AdPosition_StageReward = "关卡三倍奖励";
inline constexpr const char* AdPosition_CatchGoldEgg = "金鸡报晓";
inline constexpr const char* AdPosition_CatchModle1Ads = "灵蛋暴动";
inline constexpr const char* AdPosition_RecoverStageEnergy = "恢复关卡体力";
inline constexpr const char* AdPosition_SkipHatchTime = "跳过繁育时间";
inline constexpr const char* AdPosition_TrainSpeed = "训练加速";
inline constexpr const char* AdPosition_RecoverCatchEnergy = "恢复抓捕能量";
inline constexpr const char* AdPosition_Little_Mora = "小游戏猜拳";
inline constexpr const char* AdPosition_Auction_Refresh = "刷新拍卖行";
inline constexpr const char* AdPosition_Shop_Refresh = "刷新商城";
inline constexpr const char* AdPosition_PropHouse = "道具屋加速";
inline constexpr const char* AdPosition_Mating_Add_Speed = "繁育加速";
inline constexpr const char* AdPosition_Dispatch_Reward = "派遣3倍领取";
inline constexpr const char* AdPosition_ReflashTalent = "刷新天赋";
inline constexpr const char* AdPosition_GetAllTalent = "获取所有天赋";
inline constexpr const char* AdPosition_BattleReborn = "战斗重生";
inline constexpr const char* AdPosition_Dispatch_Quickly_Complete = "立即完成派遣";
inline constexpr const char* AdPosition_Catch_End = "抓捕倒计时结束";
inline constexpr const char* AdPosition_Resource_Not_Enough = "资源不足";
// Has the same text as AdPosition_Auction_Refresh, so both names count under one label; changing
// only one of the texts would split them.
inline constexpr const char* AdPosition_Refresh_Auction = "刷新拍卖行";
inline constexpr const char* AdPosition_Receove_Auction_Time = "拍卖行找茬持续时间";
inline constexpr const char* AdPosition_Receove_Losses_Auction = "拍卖行赝品找回损失";
inline constexpr const char* AdPosition_PVP_Add_Ticket = "pvp挑战票";
inline constexpr const char* AdPosition_CockAndCock_ReMoveCube = "叠叠消移除方块";
inline constexpr const char* AdPosition_CockAndCock_WidthDraw = "叠叠消撤回一步";
inline constexpr const char* AdPosition_CockAndCock_Refresh = "叠叠消刷新方块";
// Belongs to the ad placements although it lacks their AdPosition_ prefix, so a search for that
// prefix misses it.
inline constexpr const char* Change_Weather = "改变天气";

// Upgraded buildings.
inline constexpr const char* BuildType_Train = "训练场";
inline constexpr const char* BuildType_Catch = "抓捕场";
inline constexpr const char* BuildType_Mating = "繁育屋";

// Unlocked seats.
inline constexpr const char* UnlockSeat_Train = "训练场";
// Has the text of BuildType_Mating, just as UnlockSeat_Train has that of BuildType_Train: the
// label alone cannot tell an upgrade from an unlocked seat.
inline constexpr const char* UnlockSeat_Mating = "繁育屋";
inline constexpr const char* UnlockSeat_Cock = "鸡圈";

}  // namespace gf::DataConstant
