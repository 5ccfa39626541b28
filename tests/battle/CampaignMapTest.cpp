#include "battle/map/GameLevelGroupDialog.h"
#include "battle/map/GameLevelItem.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "support/GameTest.h"

namespace gf {
namespace {

// The chapter map opened over the village by a player who has finished the tutorial.
class CampaignMapTest : public GameTest {
protected:
    CampaignMapTest() {
        Enter(Constant::StartScene);
        FinishTutorial();
    }

    static Node& OpenMapAt(int stageKey) {
        SetStage(stageKey);
        Enter(Constant::MainScene);
        DialogManager::Instance->CreateDialog(Constant::GameLevelGroupDialog);
        StepSeconds(1);
        const auto dialogs = Scenes::FindComponents<GameLevelGroupDialog>();
        EXPECT_EQ(dialogs.size(), 1u);
        return dialogs.at(0)->GetNode();
    }
};

// The current chapter comes sideways towards the middle of the map as far as the scenery beyond the view allows, and
// the scenery always covers the view from side to side. Positions are in the map's own units: the view is 1080 wide and
// the scenery 1280.
TEST_F(CampaignMapTest, TheCurrentChapterComesTowardsTheMiddleWithoutBaringTheEdge) {
    struct Case {
        int stage;
        int slot;
        float fromMiddle;
    };
    // Slot 12 lies 200 right of the middle, slot 1 240 left and slot 30 on it.
    for (const Case c : {Case{12001, 11, 100}, Case{1002, 0, -140}, Case{30001, 29, 0}}) {
        SCOPED_TRACE(c.stage);
        Node& dialog = OpenMapAt(c.stage);
        const Rect view = dialog.Find("Map")->ScreenRect();
        const Rect content = dialog.FindDescendant("Content")->ScreenRect();
        const float unit = view.Size().x / 1080;
        const Vec2 slot = dialog.FindDescendant("Chapters")->Child(c.slot)->ScreenPosition();
        EXPECT_NEAR((slot.x - (view.min.x + view.max.x) / 2) / unit, c.fromMiddle, 0.5f);
        EXPECT_LE(content.min.x, view.min.x + 0.5f);
        EXPECT_GE(content.max.x, view.max.x - 0.5f);
    }
}

// The ring round a selected point stays away where the level shows its name plate: the pin alone marks it then.
TEST_F(CampaignMapTest, TheSelectionRingGivesWayToALevelsNamePlate) {
    OpenMapAt(1003);
    const auto level = [](std::string_view number) {
        for (const Ref<GameLevelItem>& item : Scenes::FindComponents<GameLevelItem>()) {
            if (item->GetNode().FindDescendant("mLevelNum")->GetComponent<Text>()->GetText() == number) return item;
        }
        return Ref<GameLevelItem>();
    };
    const Ref<GameLevelItem> plain = level("1-1"), named = level("1-2");
    named->GetNode().FindDescendant("mLevelName")->Parent()->SetActive(true);
    for (const auto& [item, levelId, isRinged] : {std::tuple{plain, 1, true}, std::tuple{named, 2, false}}) {
        item->ShowSelectFlag(levelId);
        EXPECT_EQ(item->GetNode().FindDescendant("mSelect0")->IsActive(), isRinged) << levelId;
        EXPECT_TRUE(item->GetNode().FindDescendant("mSelect1")->IsActive()) << levelId;
    }
}

}  // namespace
}  // namespace gf
