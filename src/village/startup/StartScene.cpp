/*
 * Runs the start-up as one routine, in which each stage waits for the one before it: the SDK, the
 * clock, the preload, the tables and then the player's data. The stages move the loading bar and
 * report themselves to analytics along the way. A table error ends the routine early, with the
 * loading screen still up. Otherwise the enter button appears, and EntryGame chooses the first
 * scene from EnterScene and the tutorial's progress.
 */
#include "village/startup/StartScene.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/platform/Platform.h"
#include "framework/Config.h"
#include "framework/Constant.h"
#include "framework/core/EngineHelper.h"
#include "framework/core/ResourceManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/overlays/LoadingComponent.h"
#include "framework/storage/PrefsEx.h"
#include "model/clock/ReflashDataManager.h"
#include "model/clock/WorldTimeManager.h"
#include "model/player/UserModel.h"
#include "model/run/RunningManager.h"
#include "services/AdManager.h"
#include "services/DataAnalyticsManager.h"
#include "services/LocalNotificationManager.h"
#include "services/MarletHelper.h"
#include "services/NetConfigManager.h"
#include "services/PlatformHelper.h"
#include "tables/StaticDataInterface.h"
#include "tables/frame/TableError.h"
#include "tables/tutorial/StaticGuide.h"

namespace gf {
namespace {

constexpr const char* kSkillBenchScene = "TestSkill";

// Where the bar stands while the game waits for the SDK, then for the time; the preload fills the rest of it.
constexpr float kSdkProgress = 0.03f, kClockProgress = 0.06f, kPreloadProgress = 0.1f;
// A breath between the first steps, in which the bar is drawn.
constexpr float kStepPause = 0.01f;

// Maps the preload onto the part of the bar above 0.1: 45 of 90 files give 0.1 + 0.9 * 0.5 = 0.55.
// With nothing to load the bar is simply full, which also avoids a division by zero.
float PreloadProgress(int done, int total) {
    if (total == 0) return 1;
    return kPreloadProgress + (1 - kPreloadProgress) * static_cast<float>(done) / static_cast<float>(total);
}

void Report(DataGameInitSetp step) {
    DataAnalyticsManager::Instance().OnGameInit(step);
}

// On failure the loading screen says which table is at fault.
bool LoadTables() {
    // A TableError is the one failure turned into a tip and a false result; other exceptions pass
    // through to the caller.
    try {
        StaticDataInterface::Init();
        return true;
    } catch (const TableError& error) {
        LoadingComponent::Instance->SetTip(error.what());
        return false;
    }
}

const char* TextLanguageFor(std::string_view system) {
    // These three regions must be tested before the general prefix, which would match them too. So
    // "zh_HK" gives "TW", "zh_CN" gives "ZH" and "fr" gives "EN".
    if (system == "zh_TW" || system == "zh_HK" || system == "zh_MO") return "TW";
    return system == "zh" || system.starts_with("zh_") ? "ZH" : "EN";
}

void LoadPlayer() {
    ReflashDataManager::Instance->Init();
    UserModel::Instance().Init();
    RunningManager::Instance->Init();
}

}  // namespace

void StartScene::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mResourcesPathList);
}

std::string StartScene::Initialize(const std::string& firstScene) {
    // The demo test comes first, so a name such as "TestDemo" is returned as it is and leaves
    // EnterScene empty.
    if (firstScene.find("Demo") != std::string::npos || firstScene.find("demo") != std::string::npos) return firstScene;
    // The name is only remembered here. The game still goes through the start scene, so that
    // everything is loaded before the bench opens.
    if (firstScene.starts_with("Test")) EnterScene = firstScene;
    return Constant::StartScene;
}

void StartScene::Start() {
    GetNode().KeepAcrossScenes();
    LoadingComponent::Instance->Show();
    StartRoutine(StartInit());
}

Routine StartScene::StartInit() {
    const Ref<LoadingComponent> loading = LoadingComponent::Instance;
    loading->SetProgress(kSdkProgress);
    co_await WaitSeconds{kStepPause};
    co_await MarletHelper::Init();
    Report(DataGameInitSetp::Open);
    AdManager::Instance->Init();
    co_await WaitSeconds{kStepPause};

    loading->SetVersion();
    loading->SetProgress(kClockProgress);
    // Only a saved game has time away to catch up with.
    if (PrefsEx::HasKey(Constant::KEY_USER_SAVE_DATA)) co_await WorldTimeManager::Instance->UpdateWorldTime();
    // Runs for new and saved games alike, but with a save it comes after the time update has
    // finished.
    WorldTimeManager::Instance->Init();
    Report(DataGameInitSetp::InitTime);
    loading->SetProgress(kPreloadProgress);

    NetConfigManager::Instance->Init();
    // The tables are set up in two steps: this one before the preload, and Init, called by
    // LoadTables, after it.
    StaticDataInterface::PreInit();
    Report(DataGameInitSetp::LoadRes);
    co_await PreloadRes();
    // Stopping here leaves the player's data unread and the enter button unshown, so the game
    // cannot be entered with broken tables. The tip set by LoadTables names the error.
    if (!LoadTables()) co_return;
    Report(DataGameInitSetp::LoadData);
    // The full bar is drawn once before the enter button takes its place.
    loading->SetProgress(1);
    co_await NextFrame{};

    Report(DataGameInitSetp::LoadSaveData);
    LoadPlayer();
    // EntryGame is static, so the button's callback does not depend on this component.
    loading->LoadFinish(&EntryGame);
    PlatformHelper::OnAfterGameInited();
    LocalNotificationManager::Instance->ResetNotification();
}

Routine StartScene::PreloadRes() {
    // Each combat record names its own class, so one loader serves all four folders.
    const AssetType record = ResourceManager::TypeOf<Record>();
    ResourceManager& resources = ResourceManager::Instance();
    resources.Init(mResourcesPathList,
                   {{"Data/Skill/", record}, {"Data/Buff/", record}, {"Data/Unit/", record}, {"Data/Prop/", record}});
    // The routine resumes when the whole load is over. Until then the callback moves the bar with
    // the counts it is given.
    co_await resources.LoadAllResource(
        "", [](int done, int total) { LoadingComponent::Instance->SetProgress(PreloadProgress(done, total)); });
    Log::Debug("资源加载完成");
}

void StartScene::EntryGame() {
    Report(DataGameInitSetp::EnterMain);
    LoadingComponent::Instance->Hide();
    if (!EnterScene.empty()) {
        // EnterScene is tested only for being set. Whichever "Test" scene the game was started on,
        // the skill bench is what opens.
        EngineHelper::LoadSceneAsync(kSkillBenchScene);
    } else if (UserModel::Instance().IsGuideGroupFinished(StaticDataInterface::Guide.GetStartGuideGroupID())) {
        EngineHelper::LoadSceneAsync(Constant::MainScene);
    } else {
        // A new player begins in the ring.
        RunningManager::Instance->CurBattleType = BattleType::Pve;
        // The battle type is set before the load begins, so it is already in place when the battle
        // scene starts.
        EngineHelper::LoadSceneAsync(Constant::BattleScene);
    }
}

void StartScene::CheckLanguage() {
    const std::string system = Platform::Language();
    const std::string chosen = PrefsEx::GetString(Constant::KEY_VERSION_LANGUARE);
    Config::VERSION_LANGUARE = chosen.empty() ? TextLanguageFor(system) : chosen;
    Log::Debug("当前设备语言： {}", system);
}

void StartScene::OpenPropagabd(bool isHasSaveData) {
    // A player without a save gets no announcement, nor does one whose mIsOpened is already set.
    if (!isHasSaveData || UserModel::Instance().mIsOpened) return;
    DialogManager::Instance->CreateDialog(Constant::PvpPropagandaDialog);
    UserModel::Instance().RefreshPvpPropageanda(true);
}

}  // namespace gf
