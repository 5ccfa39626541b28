/*
 * Checks how the expedition dialog picks a team of three by fight power, and how the reward dialog
 * pays for a finished trip. The fixture leaves the user just four roosters of one species and
 * sorts their ids by power, so an expected team is a slice of mCocks.
 */
#include "care/dispatch/DispatchCockItem.h"
#include "care/dispatch/DispatchInfoDialog.h"
#include "care/dispatch/DispatchRewardDialog.h"
#include "model/formulas/Stats.h"
#include "support/ScreenTest.h"
#include "tables/AllTables.h"

namespace gf {
namespace {

using testing::ElementsAre;

constexpr int kRealm = 101;
constexpr int kSpecies = 1401;

class ExpeditionTest : public ScreenTest {
protected:
    ExpeditionTest() {
        User().mCocks.clear();
        // The growths are out of order on purpose: a pick in order of creation would not pass for
        // one by power.
        for (const int growth : {300, 100, 400, 200}) mCocks.push_back(AddCock(kSpecies, growth).UID);
        std::ranges::sort(mCocks, {}, GameFunction::GetMyCockFightPower);
    }

    // Of the three roosters from the `first` weakest on.
    int PowerFrom(int first) const {
        int power = 0;
        for (int i = first; i < first + 3; ++i) power += GameFunction::GetMyCockFightPower(mCocks[i]);
        return power;
    }

    // Answers the team and whether its power shows as enough.
    static std::pair<std::vector<int64_t>, bool> QuickPick(int demand) {
        // Changes the first row of the loaded table, which has to be the row of kRealm for the
        // dialog to see the demand.
        StaticDataInterface::Dispatch.mDatas.front().FightPowerDemand = demand;
        const auto dialog = Open<DispatchInfoDialog>(Constant::DispatchInfoDialog, {{"dispatchID", kRealm}});
        dialog->ButtonClick("quicklyOnWar");
        std::vector<int64_t> team;
        for (const auto& slot : dialog->GetNode().GetComponentsInChildren<DispatchCockItem>())
            team.push_back(slot->UID);
        dialog->Close();
        // Only the green channel is read: a colour without green marks a power below the demand.
        return {team, Label(*dialog, "mCurFightPower").GetColor().g > 0};
    }

    std::vector<int64_t> mCocks;  // Weakest first.
};

TEST_F(ExpeditionTest, QuickPickTakesTheWeakestTeamThatWillDo) {
    const std::vector weak(mCocks.begin(), mCocks.end() - 1), strong(mCocks.begin() + 1, mCocks.end());
    // With powers 10, 20, 30 and 40, the weak team has 60 and the strong one 90. A demand of 61
    // already takes the strong team, though 10, 20 and 40 would do: only neighbours in the order
    // form a team. At 91 the strong team is still picked, but shown as too weak.
    EXPECT_EQ(QuickPick(PowerFrom(0)), std::pair(weak, true));
    EXPECT_EQ(QuickPick(PowerFrom(0) + 1), std::pair(strong, true));
    EXPECT_EQ(QuickPick(PowerFrom(1) + 1), std::pair(strong, false));
}

TEST_F(ExpeditionTest, QuickPickLeavesBusyRoostersAloneAndNeedsThreeFreeOnes) {
    // Two parents leave two roosters free, one short of a team, so all the slots stay at 0.
    User().AddMatingCock(mCocks[0], mCocks[1], 0, false);
    EXPECT_THAT(QuickPick(1).first, ElementsAre(0, 0, 0));

    User().mMatingCocks.clear();
    User().StartDispatch(kRealm + 1, {mCocks[0], mCocks[1], mCocks[2]});
    EXPECT_THAT(QuickPick(1).first, ElementsAre(0, 0, 0));
}

TEST_F(ExpeditionTest, PaysOnceWhenCollectedWhileTheVideoIsPendingEvenForARoosterThatIsGone) {
    User().StartDispatch(kRealm, {mCocks[0], mCocks[1], mCocks[2]});
    User().QuicklyDispatch(kRealm);
    User().RemoveMyCock(mCocks[1]);
    // Worked out before any claim, as the gold after exactly one plain reward.
    const int64_t paid = User().mGold + StaticDataInterface::Dispatch.GetDispach(kRealm)->RewardGold;
    mSdk->video->OnRewardAdLoaded();

    const auto dialog = Open<DispatchRewardDialog>(Constant::DispatchRewardDialog, {{"dispatchID", kRealm}});
    dialog->ButtonClick("threeReward");
    ASSERT_EQ(mSdk->videoShows, 1);
    // Collects while the video still runs, so the video's own claim comes second and must add no
    // gold.
    dialog->ButtonClick("onceReward");
    mSdk->PlayWholeVideo();
    StepSeconds(0.5f);
    EXPECT_EQ(User().mGold, paid);
    EXPECT_TRUE(Says("该秘境没有探险"));
}

}  // namespace
}  // namespace gf
