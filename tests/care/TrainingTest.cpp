#include "care/training/TrainSlotItem.h"
#include "support/ScreenTest.h"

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

}  // namespace
}  // namespace gf
