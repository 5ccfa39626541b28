#include "care/breeding/MatingInfoDialog.h"
#include "support/ScreenTest.h"

namespace gf {
namespace {

class BreedingTest : public ScreenTest {
protected:
    BreedingTest() {
        Enter(Constant::MatingScene);
        mJob = Open<MatingInfoDialog>(Constant::MatingInfoDialog, {{"matingID", 0}, {"index", 0}});
        mJob->OnMatingCock(MatingInfoDialog::kMainRole, AddCock(1402).UID);
    }

    Ref<MatingInfoDialog> mJob;
};

TEST_F(BreedingTest, TheTutorialSuppliesATwinAndAShortWait) {
    mJob->StartGuideEvent("guide509");
    EXPECT_TRUE(IsShown("mSafeFlag"));
    mJob->ButtonClick("StartMating");
    EXPECT_TRUE(Says("00:03"));
    StepSeconds(3.2f);
    EXPECT_TRUE(IsShown("mCompleteMatingRoot"));
}

TEST_F(BreedingTest, AGlobalSpeedUpShowsAndHastensTheCountdown) {
    mJob->OnMatingCock(MatingInfoDialog::kAssistantRole, AddCock(1402).UID);
    mJob->ButtonClick("StartMating");
    EXPECT_FALSE(IsShown("SpeedUp"));
    User().mMatingAddSpeedDownTime = 100;
    StepSeconds(3);
    EXPECT_TRUE(IsShown("SpeedUp"));
    EXPECT_THAT(Part(*mJob, "Countdown").GetComponentInChildren<Text>()->GetText(), testing::StartsWith("00:4"));
}

}  // namespace
}  // namespace gf
