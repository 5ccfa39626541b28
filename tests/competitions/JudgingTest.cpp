/*
 * Checks how glamour and scripted draws become a contestant's scores, and how the winner is chosen
 * from those scores.
 */
#include "competitions/beauty/Judging.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "tables/roosters/StaticCock.h"

namespace gf {
namespace {

TEST(JudgingTest, OnlyThePlayersPheasantTransforms) {
    Static_Cock_t pheasant;
    pheasant.ID = Judging::mTranformCockId;
    pheasant.Glamour = 200;

    // The rival uses up two draws and the player three, so each script must match its call; 225 is
    // 200 raised by 0.125.
    Random::Game().Script({2, 0.125});
    const MatchCockInfo rival = Judging::Score(pheasant, false);
    EXPECT_FALSE(rival.mIsTransform);
    EXPECT_EQ(rival.mFirstScore, 225);
    EXPECT_EQ(rival.mResultScore, 265);

    Random::Game().Script({1, -0.1, 0.125});
    const MatchCockInfo player = Judging::Score(pheasant, true);
    EXPECT_TRUE(player.mIsTransform);
    EXPECT_EQ(player.mResultScore, 920);
}

TEST(JudgingTest, ATieGoesToTheEarlierCard) {
    // Contestants 1 and 2 tie at 140. Index 1 wins despite its lower first score, so that score
    // does not break ties.
    const std::vector<MatchCockInfo> contestants{{.mFirstScore = 120, .mResultScore = 120},
                                                 {.mFirstScore = 100, .mResultScore = 140},
                                                 {.mFirstScore = 120, .mResultScore = 140}};
    EXPECT_EQ(Judging::Winner(contestants), 1);
}

}  // namespace
}  // namespace gf
