#include "app/Game.h"

#include <malloc.h>

#include "app/Wiring.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "village/startup/StartScene.h"

namespace gf::Game {
namespace {

// Rasterising takes big buffers for a moment, on many threads. Left to itself the allocator would keep them all.
void ReturnBigBuffersPromptly() {
    constexpr int kBigBuffer = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kBigBuffer);
    mallopt(M_ARENA_MAX, 2);
}

void OpenStore() {
    const std::string folder = Platform::DataFolder();
    switch (Prefs::Open(folder)) {
        case Prefs::OpenStatus::Opened: break;
        case Prefs::OpenStatus::InUse: throw std::runtime_error("the game is already running on " + folder);
        case Prefs::OpenStatus::Unwritable:
            throw std::runtime_error(fmt::format("progress cannot be saved in {}: {}", folder, Prefs::LastError()));
    }
}

}  // namespace

void Start(const Options& options) {
    ReturnBigBuffersPromptly();
    Platform::SetDataFolder(options.dataFolder);
    Random::SeedAll(options.seed);
    Engine::Init();
    WireGame();
    options.settings.Apply();
    OpenStore();
    if (options.firstScene.empty()) return;
    if (!Assets::Exists(AssetKind::Xml, "Scenes/" + options.firstScene)) {
        throw std::runtime_error("there is no scene " + options.firstScene);
    }
    Scenes::Load(StartScene::Initialize(options.firstScene));
}

void Stop() {
    Engine::Quit();
    Prefs::Close();
}

}  // namespace gf::Game
