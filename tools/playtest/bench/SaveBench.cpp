/*
 * Times two operations on a player with 1,000 roosters, saving and catching up on time away, each
 * by the median of 21 runs. Every run is prepared outside the timed part: a save by a change of
 * gold, a catch-up by new jobs and a last refresh moved back by a month.
 */
#include "playtest/bench/SaveBench.h"

#include <fmt/format.h>

#include "model/player/SaveDataComponent.h"
#include "model/player/UserModel.h"
#include "playtest/bench/Measure.h"
#include "playtest/script/Script.h"
#include "tables/AllTables.h"

namespace gf {
namespace {

constexpr int kRoosters = 1000;
constexpr int kRuns = 21;
// The product, 2,592,000,000, is too large for a 32-bit int, so the first factor makes the whole
// calculation 64-bit.
constexpr int64_t kMonthMs = int64_t{30} * 24 * 60 * 60 * 1000;

double MedianMs(const std::function<void()>& prepare, const std::function<void()>& work) {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        prepare();
        times.push_back(TimeMs(work));
    }
    return Median(times);
}

// Needs at least six roosters, so the roster must be filled first: 0 and 1 mate, 2 trains, and the
// same 3, 4 and 5 are sent to each realm.
void StartJobs(UserModel& user) {
    const auto cock = [&](int n) { return user.mCocks.nth(n)->first; };
    user.mMatingCocks.clear();
    user.AddMatingCock(cock(0), cock(1), 0, false);
    user.PutOnTrainCock(0, cock(2));
    for (const auto& realm : StaticDataInterface::Dispatch.mDatas)
        user.StartDispatch(realm.ID, {cock(3), cock(4), cock(5)});
    for (const auto* slingShot : StaticDataInterface::Props.GetPropsByType(PropsType::Sling)) {
        for (int i = 0; i < 100; ++i) user.StartMakeSlingShot(slingShot->ID);
    }
    user.mPhysicalPower = user.mCatchEnergy = 0;
}

}  // namespace

void BenchSave(Driver& driver, ToolReport& report) {
    UserModel& user = UserModel::Instance();
    RunScriptLine(driver, fmt::format("player roosters {}", kRoosters - std::ssize(user.mCocks)));

    const double save = MedianMs([&] { user.UpdateGold(1); }, SaveDataComponent::SaveGameData);
    if (user.IsSaveDue()) throw PlaytestFailure("the save failed");
    const auto leaveForAMonth = [&] {
        StartJobs(user);
        user.mLastReflashTime -= kMonthMs;
    };
    const double catchUp = MedianMs(leaveForAMonth, [&] { user.UpdateOffLineData(); });

    report["save_ms"] = save;
    report["catch_up_ms"] = catchUp;
}

}  // namespace gf
