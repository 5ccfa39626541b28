#pragma once

#include <gmock/gmock.h>

#include "app/Wiring.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/overlays/OpeningGuard.h"
#include "model/player/UserModel.h"
#include "services/FakeServices.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"
#include "tables/AllTables.h"

namespace gf {

// The real game on a store of its own, from before its start scene.
class GameTest : public EngineTest {
protected:
    GameTest() {
        Platform::SetDataFolder(mFolder.Path());
        Services::Current() = Services::Offline();
        WireGame();
        mSdk = &FakeSdk::Install();
        Prefs::Open(mFolder.Path());
    }

    ~GameTest() override {
        Engine::Reset();
        UserModel::Unload();
        Prefs::Close();
    }

    static UserModel& User() { return UserModel::Instance(); }
    static bool IsShown(std::string_view name) { return Scenes::Find(name) != nullptr; }
    static bool IsOpen(const char* dialog) { return DialogManager::Instance->IsDialogExist(dialog); }

    // Loads a scene and waits until it has settled: for the start scene, until the enter button.
    static void Enter(const std::string& scene) {
        Scenes::Load(scene);
        StepSeconds(0.9f);
    }

    // A dialog that the game opens by itself takes no tap for a while after it has opened; a player waits for it.
    static void AwaitTaps() {
        ASSERT_TRUE(StepUntil([] { return !OpeningGuard::gManager || !OpeningGuard::gManager->IsHolding(); }, 10));
    }

    static void FinishTutorial() {
        for (const auto& step : StaticDataInterface::Guide.mDatas) User().AddFinishedGuideGroupID(step.ID);
    }

    static void SetStage(int stageKey) {
        User().mGameGroupID = stageKey / kStageKeysPerChapter;
        User().mGameLevelID = stageKey % kStageKeysPerChapter;
    }

    FakeSdk* mSdk;

private:
    const TemporaryFolder mFolder;
};

}  // namespace gf
