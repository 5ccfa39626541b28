/*
 * Names the strings and numbers that must match something outside the C++ code, such as saved
 * preferences, layout paths and sprite folders, or that distant pieces of code must agree on, such
 * as message routes. Being inline, each constant is one object for the whole program, however many
 * sources include it. A constant can be renamed along with its uses, but a new value cuts the link
 * to whatever was stored or filed under the old one. The strings are plain pointers: compare them
 * by content, for instance as std::string_view, and not with ==.
 */
#pragma once

#include <string>

// The game's fixed vocabulary. Several names are misspelt in saves and assets, and stay so.
namespace gf::Constant {

// Keys of the preference store.
inline constexpr const char* KEY_VERSION_LANGUARE = "KEY_VERSION_LANGUARE";
// The stored key ends in _Cock, which the constant's name lacks, so the name typed as a literal
// would look up another entry. After a change of this value, existing saves would stay behind
// under the old key.
inline constexpr const char* KEY_USER_SAVE_DATA = "KEY_USER_SAVE_DATA_Cock";
inline constexpr const char* KEY_RANK_SAVE_DATA = "KEY_RANK_SAVE_DATA";
inline constexpr const char* KEY_MY_LAST_RANK_DATA = "KEY_MY_LAST_RANK_DATA";
inline constexpr const char* KEY_GAME_SAVE_DATA = "KEY_GAME_SAVE_DATA";
inline constexpr const char* KEY_IS_AUTO_BATTLE = "KEY_IS_AUTO_BATTLE";
inline constexpr const char* KEY_FAKE_DEVICE_ID = "KEY_FAKE_DEVICE_ID";

// Entries of the daily-flag store, which is emptied when the day changes.
inline constexpr const char* KEY_SIGN_IN = "KEY_SIGN_IN";
// Whatever must outlive the day belongs among the preference keys above. Code that reads an entry
// of this group has to cope with its absence, since the first read after a change of day finds
// nothing.
inline constexpr const char* KEY_DAILY_TASK = "KEY_DAILY_TASK";
// The value has the same spelling as the name. With the string corrected, a flag already set today
// would look unset.
inline constexpr const char* KEY_BUAUTY = "KEY_BUAUTY";
inline constexpr const char* KEY_SHOP = "KEY_SHOP";
inline constexpr const char* KEY_DISPATCH = "KEY_DISPATCH";
inline constexpr const char* KEY_SHOW_FIVE_STAR = "KEY_SHOW_FIVE_STAR";
inline constexpr const char* KEY_LOGIN_INDEX = "KEY_LOGIN_INDEX";
inline constexpr const char* KEY_DAY_LOTTERY = "KEY_DAY_LOTTERY";
inline constexpr const char* KEY_REFRESH_AUCTION_ADS_TIMES = "KEY_REFRESH_AUCTION_ADS_TIMES";
inline constexpr const char* KEY_IS_OPEN_PVP_PROPAGANDA = "KEY_IS_OPEN_PVP_PROPAGANDA";

// Routes of the message bus. Each value is its own name, so that logs can show it.
inline constexpr const char* MSG_SAVE_DATA = "MSG_SAVE_DATA";
// A sender and its listeners meet through the text of the route. With the constant on both sides a
// typing slip fails to compile, while a slip in a literal would quietly name another route.
inline constexpr const char* MSG_CHANGE_LANGUAGE = "MSG_CHANGE_LANGUAGE";
inline constexpr const char* MSG_UPDATE_GOLD = "MSG_UPDATE_GOLD";
inline constexpr const char* MSG_UPDATE_DIAMOND = "MSG_UPDATE_DIAMOND";
inline constexpr const char* MSG_UPDATE_PHYSCAL_POWER = "MSG_UPDATE_PHYSCAL_POWER";
inline constexpr const char* MSG_UPDATE_USER_LEVEL = "MSG_UPDATE_USER_LEVEL";
inline constexpr const char* MSG_UPGRADE_LEVEL_CATCH = "MSG_UPGRADE_LEVEL_CATCH";
inline constexpr const char* MSG_UPGRADE_LEVEL_MATING = "MSG_UPGRADE_LEVEL_MATING";
inline constexpr const char* MSG_UPDATE_MATING = "MSG_UPDATE_MATING";
inline constexpr const char* MSG_UPGRADE_LEVEL_TRAIN = "MSG_UPGRADE_LEVEL_TRAIN";
inline constexpr const char* MSG_COCK_IS_UP_LEVEL = "MSG_COCK_IS_UP_LEVEL";
inline constexpr const char* MSG_COCK_IS_UP_GROW = "MSG_COCK_IS_UP_GROW";
inline constexpr const char* MSG_ADD_COCK_EXP_NOTIFY = "MSG_ADD_COCK_EXP_NOTIFY";
inline constexpr const char* MSG_SHAKE_SCREEN = "MSG_SHAKE_SCREEN";
// This route and the next say NOFITY, while the two after them say NOTIFY. A literal in the usual
// spelling would be a different string, and so a different route.
inline constexpr const char* MSG_NOFITY_CATCH_COCK_ITEM_PAUSE = "MSG_NOFITY_CATCH_COCK_ITEM_PAUSE";
inline constexpr const char* MSG_NOFITY_CATCH_COCK_ITEM_PLAY = "MSG_NOFITY_CATCH_COCK_ITEM_PLAY";
inline constexpr const char* MSG_NOTIFY_CATCH_COCK_ITEM_CHANGE_GOLD = "MSG_NOTIFY_CATCH_COCK_ITEM_CHANGE_GOLD";
inline constexpr const char* MSG_NOTIFY_CATCH_COCK_ITEM_CHANGE_SELF = "MSG_NOTIFY_CATCH_COCK_ITEM_CHANGE_SELF";
inline constexpr const char* MSG_NOTIFY_GUIDE_107 = "MSG_NOTIFY_GUIDE_107";
inline constexpr const char* MSG_NOTIFY_GUIDE_809 = "MSG_NOTIFY_GUIDE_809";
inline constexpr const char* MSG_NOTIFY_REFRESH_SHOP = "MSG_NOTIFY_REFRESH_SHOP";
inline constexpr const char* MSG_NOTIFY_DISPATCH = "MSG_NOTIFY_DISPATCH";
inline constexpr const char* MSG_NOTIFY_REFRESH_GUIDE_TASK = "MSG_NOTIFY_REFRESH_GUIDE_TASK";
inline constexpr const char* MSG_NOTIFY_REFRESH_AD = "MSG_NOTIFY_REFRESH_AD";
inline constexpr const char* MSG_NOTIFY_REFRESH_WEATHER = "MSG_NOTIFY_REFRESH_WEATHER";

// Scenes.
inline constexpr const char* StartScene = "StartScene";
// Scene names are bare, with no folder in front, unlike the dialog paths below.
inline constexpr const char* MainScene = "MainScene";
inline constexpr const char* BattleScene = "BattleScene";
inline constexpr const char* CatchScene = "CatchScene";
inline constexpr const char* TrainScene = "TrainScene";
inline constexpr const char* MatingScene = "MatingScene";
inline constexpr const char* SampleScene = "SampleScene";

// Dialog layouts. The last segment of a path names the dialog's class.
inline constexpr const char* AppraiseDialog = "UI/FiveStarAppraise/AppraiseDialog";
// The same path as AppraiseDialog, so both constants lead to one layout and one class, and an edit
// to that layout shows in both uses.
inline constexpr const char* FeedBackQuestionDialog = "UI/FiveStarAppraise/AppraiseDialog";
inline constexpr const char* FiveStarAppraiseDialog = "UI/FiveStarAppraise/FiveStarAppraiseDialog";
inline constexpr const char* SettingDialog = "UI/Setting/SettingDialog";
inline constexpr const char* SuitableAgeDialog = "UI/SuitableAge/SuitableAgeDialog";
inline constexpr const char* LoginDialog = "UI/Login/LoginDialog";
inline constexpr const char* EntryCatchDialog = "UI/Catch/EntryCatchDialog";
inline constexpr const char* CatchEnergyNotEnoughDialog = "UI/Catch/CatchEnergyNotEnoughDialog";
// Cacth stands in the path too, so the layout, the class and this string can only be renamed
// together.
inline constexpr const char* CacthUpgradeLevelDialog = "UI/Catch/CacthUpgradeLevelDialog";
inline constexpr const char* CatchUnlockCockDialog = "UI/Catch/CatchUnlockCockDialog";
inline constexpr const char* CatchCockInfoDialog = "UI/Catch/CatchCockInfoDialog";
inline constexpr const char* PrayDialog = "UI/Catch/PrayDialog";
inline constexpr const char* WeatherTipDialog = "UI/Catch/WeatherTipDialog";
inline constexpr const char* GameLevelGroupDialog = "UI/GameLevel/GameLevelGroupDialog";
inline constexpr const char* GameLevelDialog = "UI/GameLevel/GameLevelDialog";
inline constexpr const char* GameOverDialog = "UI/GameOver/GameOverDialog";
// The class here is SelectTalentDialog, after the last segment; the Game in front belongs to the
// constant alone.
inline constexpr const char* GameSelectTalentDialog = "UI/Battle/SelectTalentDialog";
inline constexpr const char* BattleRebornDialog = "UI/Battle/BattleRebornDialog";
inline constexpr const char* BattleSingleOperationDialog = "UI/Battle/BattleSingleOperationDialog";
// A last segment need not end in Dialog. This class is Gettheresource, and AuctionRoundTip, Prop,
// SlingShotTip and CreatSlingShot are further cases, so code must not add or strip that ending.
inline constexpr const char* Gettheresource = "UI/Gettheresource/Gettheresource";
inline constexpr const char* MapDialog = "UI/Map/MapDialog";
inline constexpr const char* MyCocksDialog = "UI/MyCocks/MyCocksDialog";
inline constexpr const char* CockInfoDialog = "UI/MyCocks/CockInfoDialog";
inline constexpr const char* CockPropertyTipDialog = "UI/MyCocks/CockPropertyTipDialog";
inline constexpr const char* FeedingCockDialog = "UI/MyCocks/FeedingCockDialog";
inline constexpr const char* CockTalentTipDialog = "UI/MyCocks/CockTalentTipDialog";
inline constexpr const char* CockSkillTipDialog = "UI/MyCocks/CockSkillTipDialog";
inline constexpr const char* CockNormalAttackDialog = "UI/MyCocks/CockNormalAttackDialog";
inline constexpr const char* MatingTipDialog = "UI/Mating/MatingTipDialog";
inline constexpr const char* MatingUpgradeLevelDialog = "UI/Mating/MatingUpgradeLevelDialog";
inline constexpr const char* MatingInfoDialog = "UI/Mating/MatingInfoDialog";
inline constexpr const char* MatingUnSafeTipDialog = "UI/Mating/MatingUnSafeTipDialog";
inline constexpr const char* MatingSafeTipDialog = "UI/Mating/MatingSafeTipDialog";
// The folder is Matting, where the other mating layouts lie in Mating. A path put together from
// the siblings' folder would miss this one.
inline constexpr const char* MatingResultDialog = "UI/Matting/MatingResultDialog";
inline constexpr const char* TrainUpgradeLevelDialog = "UI/Train/TrainUpgradeLevelDialog";
inline constexpr const char* TrainTipDialog = "UI/Train/TrainTipDialog";
inline constexpr const char* DailyTaskDialog = "UI/DailyTask/DailyTaskDialog";
// The constant takes the folder's name, not the dialog's: the class is TaskDialog.
inline constexpr const char* MainQuests = "UI/MainQuests/TaskDialog";
inline constexpr const char* SampleDialog = "UI/Sample/SampleDialog";
inline constexpr const char* SignInDialog = "UI/SignIn/SignInDialog";
inline constexpr const char* BeautyEnterDialog = "UI/Beauty/BeautyEnterDialog";
inline constexpr const char* BeautyDialog = "UI/Beauty/BeautyDialog";
inline constexpr const char* BeautyResultDialog = "UI/Beauty/BeautyResultDialog";
inline constexpr const char* AccountDialog = "UI/Account/AccountDialog";
inline constexpr const char* AdsRewardDialog = "UI/AdsReward/AdsRewardDialog";
inline constexpr const char* ReceiveRewardDialog = "UI/ReceiveReward/ReceiveRewardDialog";
inline constexpr const char* PropsTipDialog = "UI/Props/PropsTipDialog";
inline constexpr const char* GMShopDialog = "UI/GMTool/GMShopDialog";
inline constexpr const char* AuctionTypeDialog = "UI/Auction/AuctionTypeDialog";
inline constexpr const char* AuctionSelectDialog = "UI/Auction/AuctionSelectDialog";
inline constexpr const char* AuctionAddCockDialog = "UI/Auction/AuctionAddCockDialog";
inline constexpr const char* AuctionDialog = "UI/Auction/AuctionDialog";
inline constexpr const char* AuctionPropsDialog = "UI/Auction/AuctionPropsDialog";
inline constexpr const char* AuctionRoundTip = "UI/Auction/AuctionRoundTip";
inline constexpr const char* AuctionResultDialog = "UI/Auction/AuctionResultDialog";
inline constexpr const char* StatueDialog = "UI/Statue/StatueDialog";
// Folders nest to different depths. This path has four segments and most have three, so the class
// has to be read after the last slash; the third segment would give SmashEgg, a folder.
inline constexpr const char* SmashEggDialog = "UI/LittleGame/SmashEgg/SmashEggDialog";
inline constexpr const char* SmashEggTipDialog = "UI/LittleGame/SmashEgg/SmashEggTipDialog";
inline constexpr const char* MoraDialog = "UI/LittleGame/Mora/MoraDialog";
inline constexpr const char* MoraTipDialog = "UI/LittleGame/Mora/MoraTipDialog";
inline constexpr const char* ShopDialog = "UI/Shop/ShopDialog";
inline constexpr const char* ItemDetailsDialog = "UI/Shop/ItemDetailsDialog";
inline constexpr const char* PropHouseDialog = "UI/PropHouse/PropHouseDialog";
// Best written in full as Constant::Prop. A using-directive for this namespace would bring such
// short names into scope, along with many that equal a dialog class's name, and a lookup could
// become ambiguous.
inline constexpr const char* Prop = "UI/PropHouse/Prop";
inline constexpr const char* SlingShotTip = "UI/PropHouse/SlingShotTip";
inline constexpr const char* PropHouseLevelUpDialog = "UI/PropHouse/PropHouseLevelUpDialog";
inline constexpr const char* AchievementDialog = "UI/Achievement/AchievementDialog";
inline constexpr const char* AchievementTipsDialog = "UI/Achievement/AchievementTipsDialog";
inline constexpr const char* DispatchSelectDialog = "UI/Dispatch/DispatchSelectDialog";
inline constexpr const char* DispatchInfoDialog = "UI/Dispatch/DispatchInfoDialog";
inline constexpr const char* DispatchRewardDialog = "UI/Dispatch/DispatchRewardDialog";
inline constexpr const char* CreatSlingShot = "UI/Dispatch/CreatSlingShot";
inline constexpr const char* AdsTipDialog = "UI/AdsTip/AdsTipDialog";
// The folder is Gashapon and the class GashaphonDialog, with one more h. Each spelling has to
// match its own target.
inline constexpr const char* GashaphonDialog = "UI/Gashapon/GashaphonDialog";
inline constexpr const char* LotteryTipDialog = "UI/Gashapon/LotteryTipDialog";
inline constexpr const char* LotteryDialog = "UI/Gashapon/LotteryDialog";
// The folder has a capital C in ExChange and the last segment has not, so the class is
// GiftBagExchangeDialog. A lookup that respects case needs both exactly as they stand.
inline constexpr const char* GiftBagExChangeDialog = "UI/GiftBagExChangeDialog/GiftBagExchangeDialog";
inline constexpr const char* PvpPropagandaDialog = "UI/PVP/PvpPropagandaDialog";
inline constexpr const char* PvpDialog = "UI/PVP/PvpDialog";
inline constexpr const char* PvpAddTicketDialog = "UI/PVP/PvpAddTicketDialog";
inline constexpr const char* NickNameDialog = "UI/NickName/NickNameDialog";
inline constexpr const char* TreasureDescriptionDialog = "UI/PVP/TreasureChests/TreasureDescriptionDialog";
inline constexpr const char* UnlockChestDialog = "UI/PVP/TreasureChests/UnlockChestDialog";
inline constexpr const char* UnlockingDialog = "UI/PVP/TreasureChests/UnlockingDialog";
inline constexpr const char* FullUnlockDialog = "UI/PVP/TreasureChests/FullUnlockDialog";
inline constexpr const char* DanRewardDialog = "UI/PVP/TreasureChests/DanRewardDialog";
inline constexpr const char* CockIllustrateDialog = "UI/PVP/TreasureChests/CockIllustrateDialog";
inline constexpr const char* PvpWinDialog = "UI/PVP/PvpOver/PvpWinDialog";
inline constexpr const char* MechaWorkbenchDialog = "UI/MechaWorkbench/MechaWorkbenchDialog";
inline constexpr const char* MechaExplainDialog = "UI/MechaWorkbench/MechaExplainDialog";
inline constexpr const char* SelectSkillDialog = "UI/MechaWorkbench/SelectSkillDialog";
// The folder is the plural CocksAndCocks, while this dialog's name is singular.
inline constexpr const char* CockAndCockDialog = "UI/CocksAndCocks/CockAndCockDialog";
inline constexpr const char* CockGameOverDialog = "UI/CocksAndCocks/CockGameOverDialog";
inline constexpr const char* CockPropDialog = "UI/CocksAndCocks/CockPropDialog";
inline constexpr const char* CockAndCockDescribeDialog = "UI/CocksAndCocks/CockAndCockDescribeDialog";

// Sprite folders below "Res/".
inline constexpr const char* res_path_cock_bg = "QualityBg/";
// Ends in a slash like its neighbours, so a sprite's name is appended directly: "Cocks/" and "a"
// give "Cocks/a".
inline constexpr const char* res_path_cock_icon = "Cocks/";
inline constexpr const char* res_path_cock_quality = "CockQuality/";

// Quality numbers run backwards: the worst is the largest.
inline constexpr int Cock_Quality_Min = 15;
// The range runs from 9 to 15, which makes 15 - 9 + 1 = 7 qualities. Better means smaller: 10
// beats 12, and "at least as good as 12" is written quality <= 12. A loop from worst to best
// counts down. std::clamp takes Max as its lower bound and Min as its upper one; the other way
// round its behaviour is undefined.
inline constexpr int Cock_Quality_Max = 9;

// Item ids of the currencies.
inline constexpr int Gold_ID = 101;
inline constexpr int Diamond_ID = 102;
// Experience has item ids just as gold and diamonds do, so a reward can name it by id and amount
// like any other item. No ordinary item may take a number from 101 to 104.
inline constexpr int UserExp_ID = 103;
inline constexpr int CockExp_ID = 104;

// Eggs of the catching field that hold no species.
inline constexpr int Ads_Egg_ID = -1;
// A negative id can share one int with species ids as long as no species has a negative one. Test
// for these values before using the id to look up a species.
inline constexpr int Guide_First_Egg_ID = -2;
inline constexpr int Guide_Second_Egg_ID = -3;
inline constexpr int Guide_Third_Egg_ID = -4;
inline constexpr int Gold_Egg_ID = -5;
inline constexpr int Diamond_Egg_ID = -6;
inline constexpr int Event_Smash_Egg_ID = -7;
inline constexpr int Event_Mora_Egg_ID = -8;
// The guide eggs are not one run: they are -2 to -4, then -9 and -10. A range test from -10 to -2
// would also take in the gold, diamond and event eggs at -5 to -8, so compare with each id.
inline constexpr int Guide_Four_Egg_ID = -9;
inline constexpr int Guide_Five_Egg_ID = -10;

// The numbers that only the rules read lie beside those rules: the beauty contest's hours in
// model/formulas/EventWindows.h, the weather's time and the arena's score in model/player/StateSupport.h, and the
// number of talents in model/rules/CockRules.h.

// The "tittleName" parameter of AdsTipDialog: which offer it shows.
inline constexpr const char* Train_Add_Exp_Ads = "Train_Add_Exp_Ads";
inline constexpr const char* Mating_Add_Speed_Ads = "Mating_Add_Speed_Ads";
inline constexpr const char* Catch_Gold_Egg_Ads = "Catch_Gold_Egg_Ads";
// Modle is part of the value, so a layout or caller that passes the text itself has to spell it
// this way.
inline constexpr const char* Catch_Modle_1_Ads = "Catch_Modle_1_Ads";
inline constexpr const char* Up_FightPower_Ads = "Up_FightPower_Ads";
// Lacks the _Ads ending of the five offers above, so a test for that ending would pass it over.
inline constexpr const char* Auction_Recover_Losses = "Auction_Recover_Losses";

// The lottery rules page on the game server; the game's own copy when no server is configured.
std::string LotteryRule_url();

}  // namespace gf::Constant
