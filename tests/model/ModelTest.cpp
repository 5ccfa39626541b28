/*
 * Runs the game model without a real screen, network or clock, and lets a test start, stop and
 * restart it like an app. The constructor prepares folder, tables and screen and calls Launch;
 * Kill tears the running game down, and Relaunch does both on the same folder, so only what was
 * stored survives. Time comes from mNow, which tests move by hand.
 */
#include "model/ModelTest.h"

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Prefs.h"
#include "framework/Config.h"
#include "model/player/SaveDataComponent.h"
#include "model/records/CockInfo.h"
#include "model/rules/CockRules.h"
#include "model/rules/TaskRules.h"
#include "services/FakeServices.h"
#include "services/NetConfigManager.h"
#include "services/NetManager.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"

namespace gf {

// The tables and the screen have to be in place before Launch, whose Init calls already run the
// model.
ModelTest::ModelTest(void (*fillTables)()) {
    Platform::SetDataFolder(mFolder.Path());
    fillTables();
    Presenter::Install(&mScreen);
    Launch();
}

// The screen is a member of this object, so it is taken out only after the game has stopped and
// before it is destroyed.
ModelTest::~ModelTest() {
    Kill();
    Presenter::Install(nullptr);
    WorldTimeManager::SetTimeServers({});
}

void ModelTest::Launch() {
    Time::SetWallClock([this] { return mNow; });
    Services::Current() = Services::Offline();
    FakeSdk::Install();
    Prefs::Open(mFolder.Path());

    const Ref<Node> managers = Node::Create("Managers");
    managers->AddComponent<NetManager>();
    managers->AddComponent<NetConfigManager>();
    managers->AddComponent<WorldTimeManager>();
    managers->AddComponent<SaveDataComponent>();
    managers->AddComponent<ReflashDataManager>()->Init();
    // Created with the other managers but initialised only after the player data.
    const Ref<RunningManager> run = managers->AddComponent<RunningManager>();
    User().Init();
    run->Init();
    Engine::Step(0);
}

void ModelTest::Kill() {
    Engine::Reset();
    UserModel::Unload();
    Prefs::Close();
}

void ModelTest::Relaunch(int64_t secondsAway) {
    Kill();
    // The time passes between Kill and Launch, so the new run finds the whole gap at its start.
    Sleep(secondsAway);
    Launch();
}

void ModelTest::FinishOpening() {
    ApiHelper::AddFinishedGuideGroupID(Tables::Guide.GetStartGuideGroupID());
}

void ModelTest::Play(int seconds) {
    // A sixteenth is exact in binary, so timers fire on the second.
    for (int frame = 0; frame < seconds * 16; ++frame) {
        // 62 and 63 milliseconds alternate, so 16 frames add up to exactly 1000 and the wall clock
        // keeps pace with the engine.
        mNow += frame % 2 == 0 ? 62 : 63;
        Engine::Step(1.0f / 16);
    }
}

void ModelTest::LoseClock() {
    // A global setting that neither Kill nor Launch resets, so pair it with RegainClock.
    Config::NTP_CHECK_ENBALE = true;
}

void ModelTest::RegainClock() {
    Config::NTP_CHECK_ENBALE = false;
}

std::shared_ptr<MyCockInfo> ModelTest::Gain(int cockID, int growth) {
    // Filled by reference from the callback, so it stays null if no rooster is received before the
    // call returns.
    std::shared_ptr<MyCockInfo> gained;
    ApiHelper::ReceiveCatchCock(cockID, 0, GainCockPath::None, CockKindType::None, growth,
                                [&](int, int64_t uid) { gained = User().FindCock(uid); });
    return gained;
}

std::vector<int64_t> ModelTest::GainTeam() {
    // A braced list is evaluated from left to right, so tests can rely on the species at each
    // index.
    return {Gain(fixture::kPlain)->UID, Gain(fixture::kFighter)->UID, Gain(fixture::kChef)->UID};
}

void ModelTest::SetQuest(std::vector<Static_GuideTask_t> tasks) {
    // Numbers the tasks from 1 in the given order, overwriting any ids set by the caller; the
    // player's quest state is then started afresh to match.
    for (int id = 0; Static_GuideTask_t & task : tasks) task.ID = ++id;
    Tables::GuideTask.SetRows(std::move(tasks));
    User().mGuideTaskInfo.emplace();
}

}  // namespace gf
