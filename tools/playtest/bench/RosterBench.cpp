/*
 * Compares the cost of the roster dialog with 10 roosters and with 1,000. For each size it sets up
 * the player's roosters and slots, opens the dialog, scrolls through it twice and closes it again.
 * Times are the processor time of this thread, taken around whole frames of game step and draw
 * list.
 */
#include "playtest/bench/RosterBench.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/Scenes.h"
#include "engine/ui/ScrollView.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "model/player/UserModel.h"
#include "playtest/bench/Measure.h"
#include "playtest/script/Script.h"
#include "tables/AllTables.h"

namespace gf {
namespace {

constexpr int kFew = 10, kMany = 1000;
constexpr int kScrollFrames = 600;
constexpr float kScrollPerFrame = 20;

void PlayFrame(Driver& driver) {
    driver.Step();
    driver.GetWindow().BuildDrawList();
}

// Works in both directions: surplus roosters are popped, and the script line is asked for the
// missing ones, so going from 10 to 1,000 asks for 990. The slot table is replaced by one with a
// row for each rooster.
void GrowRoster(Driver& driver, int count) {
    UserModel& user = UserModel::Instance();
    while (std::ssize(user.mCocks) > count) user.mCocks.pop_back();
    RunScriptLine(driver, fmt::format("player roosters {}", count - std::ssize(user.mCocks)));
    user.mCockSlotNumber = count;
    std::vector<Static_CockSlot_t> slots(count);
    for (int i = 0; i < count; ++i) slots[i].index = i;
    StaticDataInterface::CockSlot.SetRows(std::move(slots));
    // The autosave that this has made due is no part of the roster's time.
    user.SaveData();
}

double TimeOpening(Driver& driver) {
    const double start = ThreadMs();
    DialogManager::Instance->CreateDialog(Constant::MyCocksDialog);
    PlayFrame(driver);
    return ThreadMs() - start;
}

// Down the list and back up, as often as the frames allow.
double TimeScrolling(Driver& driver) {
    const Ref<ScrollView> list = Scenes::Find("Roster")->GetComponent<ScrollView>();
    const float range = list->Content()->Size().y - list->GetNode().Size().y;
    const double start = ThreadMs();
    for (int frame = 0; frame < kScrollFrames; ++frame) {
        // laps runs from 0 to 2, so the position goes from 1 to 0 and back: with a range of 2,000,
        // frame 50 gives 0.5, frame 100 gives 0 and frame 150 gives 0.5 again.
        const float laps = std::fmod(static_cast<float>(frame) * kScrollPerFrame / range, 2.0f);
        list->SetNormalizedPosition({0, std::abs(laps - 1)});
        PlayFrame(driver);
    }
    return (ThreadMs() - start) / kScrollFrames;
}

struct Timing {
    double openMs, scrollMs;
};

Timing TimeRoster(Driver& driver, int count) {
    GrowRoster(driver, count);
    const double open = TimeOpening(driver);
    TimeScrolling(driver);  // Rasterises every portrait on the way.
    const double scroll = TimeScrolling(driver);
    DialogManager::Instance->DestroyAllDialog();
    driver.Wait(1);
    return {open, scroll};
}

}  // namespace

void BenchRoster(Driver& driver, ToolReport& report) {
    driver.LoadScene(Constant::MainScene);
    PlayFrame(driver);
    const Timing few = TimeRoster(driver, kFew);
    const Timing many = TimeRoster(driver, kMany);
    report["roster_open_ms"] = many.openMs;
    // About 1 if a scrolling frame costs the same however long the list is.
    report["roster_ratio"] = many.scrollMs / few.scrollMs;
}

}  // namespace gf
