#pragma once

#include "engine/data/Enum.h"

// The codes that table cells, saved games and the server share. Their numbers are part of those formats.

namespace gf {

// Quality runs backwards: a smaller number is a better rooster.
enum class CockQuality { Epic = 9, Legend, Precious, Infrequent, Rare, Great, Ordinary };

// How far a species stands out from others of its quality.
enum class Heterogeneity { Normal, Heterogeneous, God };

// Where a species can be obtained.
enum class GainCockAccess { None, All, Mating, Activity, CatchLimit, Auction, MatingLimit, PvpLimit, Combo };

// The four properties in which a rooster grows.
enum class CockPropertyType { Attack, Defense, Hp, Momentum };
GF_ENUM(CockPropertyType, Attack, Defense, Hp, Momentum);

// `Train` is rain.
enum class WeatherType { None, Fine, Train, Fog };
GF_ENUM(WeatherType, None, Fine, Train, Fog);

// `AdditionalAttack` is a follow-up hit, such as a tick of poison.
enum class AttackType { None, NormalAttack, HeavyAttack, JumpAttack, SkillAttack, AdditionalAttack };
GF_ENUM(AttackType, None, NormalAttack, HeavyAttack, JumpAttack, SkillAttack, AdditionalAttack);

enum class GainTalentType { None, AllRandom, NotRandom, Catch, Mating };

// The features that campaign progress opens. An expedition's value is its id; a shop's is 200 + its layer.
enum class OpenModuleType {
    None,
    Mating,
    DailyTask,
    Train,
    Skill,
    FeedCock,
    Auction,
    Beauty,
    Pvp,
    Combo,
    Sheep,  // The tile-matching game.
    Dispatch1 = 101,
    Dispatch2,
    Dispatch3,
    Dispatch4,
    Dispatch5,
    Shop1 = 201,
    Shop2,
    Shop3,
    Shop4,
    Shop5,
    Shop6,
    Shop7,
};
GF_ENUM(OpenModuleType, None, Mating, DailyTask, Train, Skill, FeedCock, Auction, Beauty, Pvp, Combo, Sheep, Dispatch1,
        Dispatch2, Dispatch3, Dispatch4, Dispatch5, Shop1, Shop2, Shop3, Shop4, Shop5, Shop6, Shop7);

enum class PropsType {
    None = 0,
    CockExp = 2,
    CatchEnergy = 3,
    CockProperty = 5,
    Building = 6,
    RandomBuilding = 7,
    CockUpLevel = 8,
    Sling = 9,
    ComboCock = 10,
    Money = 101,
    Diamond = 102,
};
GF_ENUM(PropsType, None, CockExp, CatchEnergy, CockProperty, Building, RandomBuilding, CockUpLevel, Sling, ComboCock,
        Money, Diamond);

enum class BuildingType { None, Mating, Train, Treat, Auction, Shop, Dispatch, PropsHouse, Catch, other };
GF_ENUM(BuildingType, None, Mating, Train, Treat, Auction, Shop, Dispatch, PropsHouse, Catch, other);

// Whether optional tutorial hints may start. Not the numbering of the Guide table's `ReleaseOperation` column.
enum class GuideReleaseOperationType { None, Unlock, Lock };

// The events that advance daily tasks, the main quest and achievements.
enum class TaskType {
    None = 0,
    KnockDownOnce = 101,
    ReleaseSkillOnce = 201,
    StandUpOnce = 301,
    MatingOnce = 401,
    CatchCockOnce = 501,
    GainCockOnce = 502,
    HaveCockChildIndexCount = 503,
    HaveCockLevelCount = 504,
    HaveCockGrowCount = 505,
    HaveCockTypeCount = 506,
    HaveCockQualityCount = 507,
    PvpGainLimitCock = 508,
    TrainCockOnce = 601,
    FeedingCookOnce = 701,
    CatchEventEggCount = 801,
    CritOnce = 1001,
    AdsOnce = 1101,
    OnceGold = 1201,
    OnceDiamond = 1202,
    GameLevelOnce = 1301,
    GameLevelID = 1302,
    AuctionOnce = 1401,
    AuctionSellOnce = 1501,
    AuctionBuyOnce = 1502,
    ShopBuyOnce = 1601,
    DispatchOnce = 1701,
    MakeSlingshotOnce = 1801,
    SellCockOnce = 1802,
    UpgradeBuildOnce = 1901,
    ReceiveDailyTaskOnce = 2001,
    PvpLevel = 2101,
    ComboCockOnce = 3001,
};

// The number that stands for `value` in a table cell.
template <class Enum>
constexpr int Code(Enum value) {
    return static_cast<int>(value);
}

inline constexpr int kStageKeysPerChapter = 1000;

// A campaign position as one comparable number: chapter 3, level 12 is 3012.
constexpr int StageKey(int chapter, int level) {
    return chapter * kStageKeysPerChapter + level;
}

}  // namespace gf
