/*
 * Taps the buildings and buttons of the hub and checks which dialog or scene each asks for. Swap
 * replaces the layout at the far end before the tap, and the fixture puts the real texts back
 * afterwards, because assets are shared by all tests.
 */
#include "engine/assets/Assets.h"
#include "framework/core/ResourceManager.h"
#include "village/VillageTest.h"

namespace gf {
namespace {

// Where each tap leads. The screens at the far end are swapped for empty ones: they have tests of their own.
class HubRoutesTest : public VillageTest {
protected:
    // Finishes every tutorial group and moves far into the campaign so that neither guides nor
    // locks catch the taps. The gift box is hidden, with a long wait, to keep it from popping up
    // in between.
    HubRoutesTest() {
        Enter(Constant::StartScene);
        for (const auto& step : StaticDataInterface::Guide.mDatas) User().AddFinishedGuideGroupID(step.ID);
        SetStage(StageKey(12, 1));
        User().mAdsBoxStatus = AdsBoxStatus::Hide;
        User().mAdsBoxDownTime = 9999;
    }

    ~HubRoutesTest() override {
        for (const auto& [path, text] : mSwapped) Assets::AddText(AssetKind::Xml, path, text);
        ResourceManager::Instance() = {};
    }

    void Swap(const std::string& path, std::string standIn) {
        if (const auto real = Assets::Read(AssetKind::Xml, path)) mSwapped.emplace_back(path, *real);
        Assets::AddText(AssetKind::Xml, path, std::move(standIn));
        ResourceManager::Instance() = {};
    }

private:
    std::vector<std::pair<std::string, std::string>> mSwapped;
};

// The refused dialogs leave the hub uncovered, so all taps can run in one visit.
TEST_F(HubRoutesTest, EachOpenBuildingAndButtonAsksForItsDialog) {
    const std::pair<const char*, const char*> routes[] = {
        {"workshop", Constant::PropHouseDialog},
        {"dispatch", Constant::DispatchSelectDialog},
        {"auction", Constant::AuctionSelectDialog},
        {"arena", Constant::PvpDialog},
        {"shop", Constant::ShopDialog},
        {"gameLevel", Constant::GameLevelGroupDialog},
        {"myCocks", Constant::MyCocksDialog},
        {"mainQuest", Constant::MainQuests},
        {"task", Constant::DailyTaskDialog},
        {"signIn", Constant::SignInDialog},
        {"achievement", Constant::AchievementDialog},
        {"beauty", Constant::BeautyEnterDialog},
        {"mecha", Constant::MechaWorkbenchDialog},
        {"tiles", Constant::CockAndCockDialog},
        {"head", Constant::AccountDialog},
    };
    Enter(Constant::MainScene);
    for (const auto& [target, dialog] : routes) {
        // An empty layout is turned down, with its path in the log.
        Swap(dialog, "<Node/>");
        Tap(*Scenes::Find(target));
        EXPECT_TRUE(Logged(dialog)) << target;
    }
    EXPECT_EQ(User().mSheepPlayTimes, 1);
}

TEST_F(HubRoutesTest, FourTapsLeaveForAnotherScene) {
    for (const auto& [target, scene] : {std::pair{"mating", Constant::MatingScene},
                                        {"train", Constant::TrainScene},
                                        {"eggHill", Constant::CatchScene},
                                        {"atlas", Constant::SampleScene}}) {
        Swap(std::string("Scenes/") + scene, "<Scene/>");
        // The previous tap left the hub, so each round enters it anew. The scene change takes a
        // few frames to show.
        Enter(Constant::MainScene);
        Tap(*Scenes::Find(target));
        StepFrames(3);
        EXPECT_EQ(Scenes::CurrentName(), scene);
    }
}

}  // namespace
}  // namespace gf
