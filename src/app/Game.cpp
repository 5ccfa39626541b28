/*
 * Brings the game up and down in a fixed order. Start sets the data folder and the seed, starts
 * the engine, registers the game's classes, applies the settings and opens the save before it asks
 * for a scene. A save that cannot be opened ends in a Refusal, which carries one text for the
 * terminal and one for the player.
 */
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
    // Blocks of 256 KiB and more are then mapped singly and go back to the system when freed.
    // Setting the threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, kBigBuffer);
    mallopt(M_ARENA_MAX, 2);
}

std::string SaveFolder() {
    try {
        return Platform::DataFolder();
    } catch (const std::runtime_error& error) {
        throw Refusal(error.what(),
                      "找不到存档的文件夹：HOME 和 XDG_DATA_HOME 都没有设置。\n请用 --data-dir 指定一个文件夹。");
    }
}

void OpenStore() {
    const std::string folder = SaveFolder();
    switch (Prefs::Open(folder)) {
        case Prefs::OpenStatus::Opened: break;
        case Prefs::OpenStatus::InUse:
            throw Refusal("the game is already running on " + folder, "金羽村已经在运行，存档在 " + folder);
        case Prefs::OpenStatus::Unwritable:
            throw Refusal(fmt::format("progress cannot be saved in {}: {}", folder, Prefs::LastError()),
                          fmt::format("进度无法保存在 {}：{}", folder, Prefs::LastError()));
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
    // Checked here so that a mistyped scene name stops the start with a clear message.
    if (!Assets::Exists(AssetKind::Xml, "Scenes/" + options.firstScene)) {
        throw std::runtime_error("there is no scene " + options.firstScene);
    }
    Scenes::Load(StartScene::Initialize(options.firstScene));
}

void Stop() {
    // The store closes last, so that whatever runs while the engine quits still finds it open.
    Engine::Quit();
    Prefs::Close();
}

}  // namespace gf::Game
