/*
 * Starts breeding jobs and checks what the job dialog and the nests show while they run. The
 * fixture opens the dialog for a new job, with matingID 0, and fills the main role; a test adds
 * the assistant or lets the guide supply one, then presses StartMating. From then on the job is an
 * entry of User().mMatingCocks, and the tests open the dialog again or load the scene again to see
 * it afresh.
 */
#include "care/breeding/MatingInfoDialog.h"
#include "care/breeding/MatingItem.h"
#include "framework/util/Utils.h"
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
    // Nothing else here fills the assistant's role, so StartMating depends on this event.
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
    // Set after the start, so the speed-up has to reach a job that is already running.
    User().mMatingAddSpeedDownTime = 100;
    StepSeconds(3);
    EXPECT_TRUE(IsShown("SpeedUp"));
    // Anything from 00:40 to 00:49 passes, so the check does not hang on a single frame.
    EXPECT_THAT(Part(*mJob, "Countdown").GetComponentInChildren<Text>()->GetText(), testing::StartsWith("00:4"));
}

// The assistant's requirements are for choosing one; a running job's pair is settled, and the layout hides them.
TEST_F(BreedingTest, ARunningJobWritesNoRequirementsForItsAssistant) {
    // Collects only the labels named "Value" under the assistant's part, in the order of the
    // layout.
    const auto requirements = [](const MatingInfoDialog& dialog) {
        std::vector<std::string> values;
        for (const Ref<Text>& text : Part(dialog, "mSecondFlag").GetComponentsInChildren<Text>()) {
            if (text->GetNode().Name() == "Value") values.push_back(text->GetText());
        }
        return values;
    };
    EXPECT_THAT(requirements(*mJob), testing::Each(testing::Ne("???")));
    mJob->OnMatingCock(MatingInfoDialog::kAssistantRole, AddCock(1402).UID);
    mJob->ButtonClick("StartMating");
    mJob->Close();
    StepSeconds(0.5f);
    // The running job is opened by its own id, the key of its entry, where the fixture's 0 stood
    // for a new one.
    const auto job = Open<MatingInfoDialog>(Constant::MatingInfoDialog,
                                            {{"matingID", User().mMatingCocks.front().first}, {"index", 0}});
    EXPECT_TRUE(IsShown("mMatingingRoot"));
    EXPECT_THAT(requirements(*job), testing::ElementsAre("???", "???"));
    EXPECT_TRUE(IsShown("mSafeFlag"));
}

// A nest's own countdown starts a second in, so the first frame after the house opens takes a second off.
TEST_F(BreedingTest, ANestStepsItsCountdownOnItsFirstFrame) {
    mJob->OnMatingCock(MatingInfoDialog::kAssistantRole, AddCock(1402).UID);
    mJob->ButtonClick("StartMating");
    // Read before the scene loads again: with 60 seconds left here, the nest must show the text
    // for 59.
    const int64_t left = User().mMatingCocks.front().second.downTime;
    Scenes::Load(Constant::MatingScene);
    StepFrames(2);
    const auto nests = Scenes::FindComponents<MatingItem>();
    ASSERT_FALSE(nests.empty());
    EXPECT_EQ(Label(*nests.front(), "mDownTime").GetText(), Utils::GetTime(left - 1));
}

// An empty nest shows its open look alone, and a finished job its countdown at 00:00.
TEST_F(BreedingTest, ANestShowsOnlyItsOpenLookAndItsCountdown) {
    mJob->OnMatingCock(MatingInfoDialog::kAssistantRole, AddCock(1402).UID);
    mJob->StartGuideEvent("guide507");
    mJob->ButtonClick("StartMating");
    // Two slots for one job leave a nest empty, so a single load shows both cases.
    User().mMatingSlotNumber = 2;
    Scenes::Load(Constant::MatingScene);
    StepSeconds(4);
    EXPECT_FALSE(Says("点击繁育"));
    EXPECT_FALSE(Says("可以孵化"));
    EXPECT_TRUE(Says("00:00"));
}

}  // namespace
}  // namespace gf
