/*
 * Wins level 1-2 once for each way of leaving the result panel, and checks whether the gold comes
 * at the press, at the next start or not at all.
 */
#include "battle/campaign/GameOverDialog.h"
#include "model/rules/CampaignRules.h"
#include "support/ScreenTest.h"

namespace gf {
namespace {

using ResultPanelTest = ScreenTest;

// Level 1-2 pays 200 gold. What the next start pays is what PayUnpaidLevelReward pays.
TEST_F(ResultPanelTest, OnlyAClaimPaysAWinAndOnlyAPanelLeftOpenIsPaidLater) {
    const struct {
        const char* button;
        int64_t paidOnThePanel, paidAtTheNextStart;
    } cases[] = {{"oneGold", 200, 0}, {"OK", 0, 0}, {"close", 0, 0}, {nullptr, 0, 200}};
    for (const auto& [button, paidOnThePanel, paidAtTheNextStart] : cases) {
        const std::string name = button ? button : "left open";
        Enter(Constant::MainScene);
        SetStage(1002);
        ApiHelper::EndBattle(0, 1, 2, true);
        const auto panel = Open<GameOverDialog>(
            Constant::GameOverDialog,
            {{"groupID", 1}, {"levelID", 2}, {"cockUID", int64_t{0}}, {"isWin", true}, {"isHasReward", true}});
        // Read once the panel is open, so the sums below count only what the button and the later
        // payment add.
        const int64_t gold = User().mGold;
        if (button) panel->ButtonClick(button);
        EXPECT_EQ(User().mGold - gold, paidOnThePanel) << name;
        ApiHelper::PayUnpaidLevelReward();
        // Counts from the same reading as above: after "oneGold" it must still be 200, and a
        // second payment would make it 400.
        EXPECT_EQ(User().mGold - gold, paidOnThePanel + paidAtTheNextStart) << name;
        StepSeconds(1);
    }
}

}  // namespace
}  // namespace gf
