#include "care/training/TrainSlotItem.h"
#include "support/ScreenTest.h"
#include "tables/care/StaticTrain.h"

namespace gf {
namespace {

using TrainingTest = ScreenTest;

TEST_F(TrainingTest, AGainFloatsOverABusySlotAloneAfterItsDelay) {
    User().PutOnTrainCock(0, AddCock(1501).UID);
    Enter(Constant::TrainScene);
    for (const auto& slot : Scenes::FindComponents<TrainSlotItem>())
        slot->ShowAddExp(slot->GetTrainCockUID() != 0 ? 777 : 555, 1);
    StepSeconds(0.8f);
    EXPECT_FALSE(Says("+777"));
    StepSeconds(0.4f);
    EXPECT_TRUE(Says("+777"));
    EXPECT_FALSE(Says("+555"));
}

TEST_F(TrainingTest, AFarCapCountsDownInMinutesAndSeconds) {
    User().PutOnTrainCock(0, AddCock(1501).UID);
    Enter(Constant::TrainScene);
    for (const auto& slot : Scenes::FindComponents<TrainSlotItem>()) {
        if (slot->GetTrainCockUID() == 0) continue;
        const std::string shown = Label(*slot, "mDownTime").GetText();
        int minutes = 0, seconds = 0;
        char rest = 0;
        ASSERT_EQ(std::sscanf(shown.c_str(), "%d:%2d%c", &minutes, &seconds, &rest), 2) << shown;
        // A level-1 rooster is hours from the cap, which still reads as minutes.
        EXPECT_GE(minutes, 100) << shown;
    }
}

// A rooster already at the ground's cap is paid with the others, so the rule book says so before the screen sends it
// off.
TEST_F(TrainingTest, ARoosterAtTheCapIsPaidBeforeItLeaves) {
    MyCockInfo& capped = AddCock(1501);
    capped.level = StaticDataInterface::Train.GetTrain(User().mTrainLevel)->CockMaxLevel;
    User().PutOnTrainCock(0, capped.UID);
    Scenes::Load(Constant::TrainScene);
    const auto shows = [](std::string_view tip) {
        return std::ranges::count_if(Scenes::FindComponents<Text>(),
                                     [&](const Ref<Text>& text) { return text->GetText() == tip; });
    };
    ASSERT_TRUE(StepUntil([&] { return shows("已达到最大训练等级,自动离场") > 0; }, 2));
    EXPECT_EQ(shows("已达到最大训练等级"), 1);
    EXPECT_EQ(shows("已达到最大训练等级,自动离场"), 1);
    EXPECT_TRUE(User().mTrainCocks.empty());
}

}  // namespace
}  // namespace gf
