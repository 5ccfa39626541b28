/*
 * Runs the start scene up to the button that enters the game, and holds it up in turn with a
 * failing SDK, a silent time server and a broken table. The EnterGame button is the sign that
 * start-up got through. Some of the state is static and outlives a scene, so the tests reset it
 * themselves: ResourceManager is emptied to make the tables load again, and a replaced table text
 * is put back.
 */
#include "engine/assets/Assets.h"
#include "engine/ui/Text.h"
#include "framework/Config.h"
#include "framework/core/ResourceManager.h"
#include "model/clock/WorldTimeManager.h"
#include "services/MarletHelper.h"
#include "support/GameTest.h"
#include "tables/AllTables.h"
#include "village/startup/StartScene.h"

namespace gf {
namespace {

using StartUpTest = GameTest;

TEST_F(StartUpTest, WaitsForTheSdkAndThenReportsItsStepsInOrder) {
    MarletHelper::mIsInited = false;
    // The two failures must be got over within the three seconds stepped below, so the button
    // comes late but does come.
    mSdk->failingInitializations = 2;
    Enter(Constant::StartScene);
    EXPECT_FALSE(IsShown("EnterGame"));
    StepSeconds(3);
    ASSERT_TRUE(IsShown("EnterGame"));

    Assets::AddText(AssetKind::Xml, "Scenes/BattleScene", "<Scene/>");
    Tap(*Scenes::Find("EnterGame"));
    StepFrames(3);
    EXPECT_EQ(Scenes::CurrentName(), Constant::BattleScene);

    std::vector<int> steps;
    for (const std::string& event : mSdk->events) {
        // The step number follows the colon. Step 4 is expected ahead of 3, so the list is
        // compared in order of arrival and must not be sorted.
        if (event.starts_with("marlet_game_init")) steps.push_back(std::stoi(event.substr(event.find(':') + 1)));
    }
    EXPECT_THAT(steps, testing::ElementsAre(1, 2, 4, 3, 5, 6));
}

TEST_F(StartUpTest, TheLoadingBarFillsAsThePreloadGoesAndIsSeenFullBeforeTheButton) {
    ResourceManager::Instance() = {};
    Scenes::Load(Constant::StartScene);
    std::vector<int> seen;  // In percent, one a frame.
    ASSERT_TRUE(RepeatUntil([] { return IsShown("EnterGame"); }, 300,
                            [&] {
                                StepFrames();
                                if (const Ref<Node> bar = Scenes::Find("Progress"))
                                    seen.push_back(std::stoi(bar->GetComponentInChildren<Text>()->GetText()));
                            }));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 3);
    EXPECT_EQ(seen.back(), 100);
    EXPECT_TRUE(std::ranges::is_sorted(seen)) << testing::PrintToString(seen);
    // The preload moves the bar on in many steps between a tenth and the full bar.
    std::vector<int> preloading = seen;
    std::erase_if(preloading, [](int percent) { return percent <= 10 || percent >= 100; });
    // std::ranges::unique drops only equal neighbours, which is enough for a sorted list, and the
    // range it returns begins where the distinct values end. So 12, 12, 20 counts as 2.
    EXPECT_GE(std::ranges::unique(preloading).begin() - preloading.begin(), 10) << testing::PrintToString(seen);
}

TEST_F(StartUpTest, OnlyASavedGameWaitsForASilentTimeServer) {
    WorldTimeManager::SetTimeServers({"127.0.0.1:9"});
    Enter(Constant::StartScene);
    EXPECT_TRUE(IsShown("EnterGame"));

    // A new player got in above without the time. With the start guide finished and saved and the
    // model unloaded, the next start finds a saved game and has to wait.
    User().AddFinishedGuideGroupID(StaticDataInterface::Guide.GetStartGuideGroupID());
    User().SaveData();
    Engine::Reset();
    UserModel::Unload();
    Enter(Constant::StartScene);
    StepSeconds(20);
    EXPECT_FALSE(IsShown("EnterGame"));
    EXPECT_TRUE(IsShown("PopRoot"));

    // Once the time can be had, the retry lets the start-up go on.
    WorldTimeManager::SetTimeServers({});
    Tap(*Scenes::Find("PopOk"));
    StepSeconds(2);
    EXPECT_TRUE(IsShown("EnterGame"));
}

TEST_F(StartUpTest, ABrokenTableStopsOnTheLoadingScreenAndSaysWhich) {
    const std::string sound = *Assets::Read(AssetKind::Text, "CSV/Tips");
    Assets::AddText(AssetKind::Text, "CSV/Tips", sound + "seven,a,b\n");
    ResourceManager::Instance() = {};
    Enter(Constant::StartScene);
    EXPECT_FALSE(IsShown("EnterGame"));
    EXPECT_THAT(Scenes::Find("Tip")->GetComponent<Text>()->GetText(), testing::HasSubstr("Tips"));
    TakeFaults();
    // Puts the intact text back and drops what was loaded from the broken one, so that a later
    // load reads a good table.
    Assets::AddText(AssetKind::Text, "CSV/Tips", sound);
    ResourceManager::Instance() = {};
}

TEST_F(StartUpTest, TheLanguageIsTheStoredOneOrElseTheSystems) {
    const auto languageOn = [](const char* locale) {
        // The name under which the platform layer accepts a locale in place of the system's.
        setenv("SDL_PREFERRED_LOCALES", locale, 1);
        StartScene::CheckLanguage();
        unsetenv("SDL_PREFERRED_LOCALES");
        // Returns the language chosen and puts ZH back, so that one call cannot pass its result on
        // to the next.
        return std::exchange(Config::VERSION_LANGUARE, "ZH");
    };
    EXPECT_EQ(languageOn("zh_CN"), "ZH");
    EXPECT_EQ(languageOn("zh_HK"), "TW");
    EXPECT_EQ(languageOn("fr_FR"), "EN");
    Prefs::SetString(Constant::KEY_VERSION_LANGUARE, "TW");
    EXPECT_EQ(languageOn("fr_FR"), "TW");
}

TEST(FirstSceneTest, EveryFirstSceneButADemoGoesThroughTheStartScene) {
    EXPECT_EQ(StartScene::Initialize("TestDemoRig"), "TestDemoRig");
    EXPECT_EQ(StartScene::Initialize("MainScene"), "StartScene");
    // MainScene leaves EnterScene empty, while TestSkill is stored in it. The exchange below
    // empties this static again.
    EXPECT_EQ(StartScene::EnterScene, "");
    EXPECT_EQ(StartScene::Initialize("TestSkill"), "StartScene");
    EXPECT_EQ(std::exchange(StartScene::EnterScene, ""), "TestSkill");
}

}  // namespace
}  // namespace gf
