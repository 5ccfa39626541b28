#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/records/CockInfo.h"

// The small saved records. Field names are the save format; countdowns are whole seconds.
namespace gf {

// A breeding job.
struct MatingCockInfo {
    void Describe(Fields& fields);

    int64_t matingID = 0;
    int64_t firstCockUID = 0;   // The father, or main rooster.
    int64_t seconeCockUID = 0;  // The mother, or assistant.
    int index = 0;              // The slot.
    int64_t downTime = 0;
};

// The occupant of a training slot.
struct TrainCockInfo {
    void Describe(Fields& fields);

    int64_t cockUID = 0;
    int64_t normalSpeedTime = 0;  // Seconds trained and not yet paid.
};

// A realm's expedition. The record outlives the expedition, with `cocks` empty.
struct DispatchInfos {
    void Describe(Fields& fields);

    int ID = 0;
    std::vector<int64_t> cocks;
    std::vector<int> cockIDs;  // The species of `cocks`, since a rooster may be bred away while it is out.
    int64_t downTime = 0;
    int64_t skipTimes = 0;  // Waits skipped today.
};

// The production queue of one kind of slingshot.
struct SlingShotInfo {
    void Describe(Fields& fields);
    bool IsWorking() const { return completeCount < goalCount; }

    int ID = 0;
    int completeCount = 0;  // Finished and not yet collected.
    int goalCount = 0;
    int64_t downTime = 0;  // Until the next one is finished.
};

// A PvP chest.
struct PvpRewardBoxInfo {
    void Describe(Fields& fields);

    int slotID = 0;
    int boxID = 0;
    PvpRewardBoxStatus status = PvpRewardBoxStatus::Locking;
    int64_t downTime = 0;
};

// The reward of a PvP rank that the player has reached.
struct PvpRewardLevelInfo {
    void Describe(Fields& fields);

    int pvpLevelID = 0;
    bool isReceived = false;
};

// A rank's id is its tier times ten plus its star.
constexpr int PvpTier(int pvpLevelID) {
    return pvpLevelID / 10;
}

// The player's PvP season.
struct PvpInfo {
    static constexpr int kBoxSlots = 4;

    void Describe(Fields& fields);

    int64_t pvpScore = 0;
    int64_t pvpChallengeTicketNumber = 0;
    int64_t pvpChallengeTicketDownTime = 0;
    SerializableDictionary<int, std::optional<PvpRewardBoxInfo>> pvpRewardBoxInfos;  // An empty slot keeps its key.
    SerializableDictionary<int, PvpRewardLevelInfo> pvpLevelRewardInfos;
    int64_t pvpWinTimes = 0;  // Toward the next chest.
    bool isPvpFight = false;  // A fight has begun and is not settled.
};

// An auction house.
struct AuctionItemInfo {
    void Describe(Fields& fields);

    int ID = 0;
    int coolTime = 0;
    int refreshTimes = 0;  // Cooldowns cleared by an ad today.
};

// Obsolete: replaced by AuctionItemInfo.
struct AuctionInfo {
    void Describe(Fields& fields);

    int ID = 0;
    int coolTime = 0;
    std::vector<CockInfo> cockInfos;
    int64_t selfCockUID = 0;
};

// One of today's shop offers.
struct ShopItemInfo {
    void Describe(Fields& fields);

    int itemID = 1;  // The row of the shop table.
    int buyTimes = 0;
    float discount = 1;  // A factor of the price.
};

// The current main-quest task.
struct GuideTaskInfo {
    void Describe(Fields& fields);

    int mGuideTaskID = 1;
    int64_t mGuideTaskTimes = 0;
    TaskStatus mGuideTaskStatus = TaskStatus::Pending;
};

struct AchievementTaskInfo {
    void Describe(Fields& fields);

    int achievementID = 1;
    int64_t times = 0;
    bool isComplete = false;
    bool isWears = false;
};

// Obsolete: daily tasks are plain counts now.
struct TaskInfo {
    int taskID = 0;
    TaskType taskType = TaskType::None;
    int curTimes = 0;
    TaskStatus taskStatus = TaskStatus::Pending;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void Describe(Fields& fields);
};

// The atlas entry of a species: the counters that its atlas tasks ask for.
struct SampleCockInfo {
    void Describe(Fields& fields);

    int ID = 0;
    int catchTimes = 0;
    int dispatchTimes = 0;
    int matingTimes = 0;
    int comboTimes = 0;
};

}  // namespace gf
