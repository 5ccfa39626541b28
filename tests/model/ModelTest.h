#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "framework/Constant.h"
#include "model/Presenter.h"
#include "model/clock/ReflashDataManager.h"
#include "model/clock/WorldTimeManager.h"
#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "model/run/RunningManager.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"
#include "tables/AllTables.h"

namespace gf {

using testing::ElementsAre;
using testing::IsEmpty;
namespace Tables = StaticDataInterface;

// The small tables that these tests play with, so that balancing the real ones breaks nothing here.
namespace fixture {

inline constexpr int kPlain = 1501, kPlainVariant = 1502, kFighter = 1401, kChef = 1301, kPhoenix = 901, kMecha = 1209;
inline constexpr int kFeed = 2102, kAttackFood = 5101, kMomentumFood = 5104, kAnyFood = 5105, kLevelCake = 8401;
inline constexpr int kWood = 6101, kBrick = 6102, kSling = 9001, kFineSling = 9002, kGear = 10001;
inline constexpr int kRealm = 101, kHouse = 1, kEgg = 15;

void FillTables();

}  // namespace fixture

// Writes down what would be on screen.
class RecordingPresenter final : public Presenter {
public:
    void ShowTip(const std::string& text) override { shown.push_back(text); }
    void ShowNotice(const std::string& text, std::function<void()> onConfirm) override {
        shown.push_back("notice " + text);
        confirm = std::move(onConfirm);
    }
    void WithdrawNotice(const std::string& text) override { shown.push_back("withdrawn " + text); }
    void AskToConfirm(const std::string& text, std::function<void()> onConfirm) override {
        shown.push_back("ask " + text);
        confirm = std::move(onConfirm);
    }
    void ShowShortage(PropsType type) override { shown.push_back(fmt::format("short of {}", Code(type))); }
    void ShowQuestFinished(const std::string& text) override { shown.push_back("quest " + text); }
    void ShowGoldGet(int64_t gold, std::optional<Vec2> /*from*/) override {
        shown.push_back(fmt::format("+{} gold", gold));
    }
    void ShowDiamondGet(int64_t diamond, std::optional<Vec2> /*from*/) override {
        shown.push_back(fmt::format("+{} diamonds", diamond));
    }
    void ShowGetPropNumber(int id, int count, std::optional<Vec2> /*from*/) override {
        shown.push_back(fmt::format("+{} of {}", count, id));
    }

    std::vector<std::string> shown;
    std::function<void()> confirm;
};

// A new player in a launched game, with a store in a folder of its own and a device clock that the test moves.
class ModelTest : public EngineTest {
protected:
    static constexpr int64_t kHour = 3600, kDay = 24 * kHour;
    // Monday 2030-01-07, 10:00 at UTC+8.
    static constexpr int64_t kStartTime = 1'893'981'600'000;

    explicit ModelTest(void (*fillTables)() = fixture::FillTables);
    ~ModelTest() override;

    static UserModel& User() { return UserModel::Instance(); }
    static RunningManager& Running() { return *RunningManager::Instance; }

    // Ends the process without warning, stays away for a while, and launches again.
    void Relaunch(int64_t secondsAway = 0);
    // Until then nothing is saved.
    static void FinishOpening();
    // Plays with the device clock running.
    void Play(int seconds);
    // Moves the device clock alone, as a suspended process sees it.
    void Sleep(int64_t seconds) { mNow += seconds * 1000; }
    static void LoseClock();
    static void RegainClock();

    static std::shared_ptr<MyCockInfo> Gain(int cockID = fixture::kPlain, int growth = 100);
    static std::vector<int64_t> GainTeam();
    static void Script(std::initializer_list<double> draws) { Random::Game().Script(draws); }
    static void SetQuest(std::vector<Static_GuideTask_t> tasks);

    // A callback of any shape that logs its code among the things shown, as "= 0".
    auto Answer() {
        return [this](int code, const auto&...) { mScreen.shown.push_back(fmt::format("= {}", code)); };
    }
    // What has been shown and answered since the last call.
    std::vector<std::string> Shown() { return std::exchange(mScreen.shown, {}); }

    RecordingPresenter mScreen;
    const TemporaryFolder mFolder;
    int64_t mNow = kStartTime;

    // The halves of Relaunch.
    void Launch();
    static void Kill();
};

}  // namespace gf

// The operation showed the tip and then answered Refused.
#define EXPECT_REFUSED(operation, tip) \
    Shown();                           \
    operation;                         \
    EXPECT_THAT(Shown(), ElementsAre(tip, "= 10"))
