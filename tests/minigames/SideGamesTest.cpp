/*
 * Drives three side games through their dialogs: a card duel, a row of eggs to smash and a board
 * of tiles to match in threes. Each test opens the dialog, scripts the random source or the table
 * rows where the outcome depends on them, presses buttons and steps game time. Some checks come
 * before any frame has passed, because the rules must hold at the press and not only after the
 * animation.
 */
#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/OpacityGroup.h"
#include "minigames/mora/MoraDialog.h"
#include "minigames/smash/SmashEggDialog.h"
#include "minigames/tiles/CardItem.h"
#include "minigames/tiles/CockAndCockDialog.h"
#include "minigames/tiles/SlotMgr.h"
#include "minigames/tiles/ToolCockItem.h"
#include "support/ScreenTest.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"

namespace gf {
namespace {

// Step takes the place of paper: it beats Stone and loses to Scissors. Each pair is judged both
// ways round, and equal cards give None, a draw.
TEST(MoraTest, StoneBeatsScissorsBeatsPaperBeatsStone) {
    using enum MoraType;
    for (const auto& [winner, loser] : {std::pair(Stone, Scissors), {Scissors, Step}, {Step, Stone}}) {
        EXPECT_EQ(MoraDialog::Judge(winner, loser), MoraDialog::BattleResult::Win);
        EXPECT_EQ(MoraDialog::Judge(loser, winner), MoraDialog::BattleResult::Lose);
        EXPECT_EQ(MoraDialog::Judge(winner, winner), MoraDialog::BattleResult::None);
    }
}

// Fires a button whatever lies over it.
void Press(const Component& control) {
    control.GetComponent<Button>()->Clicked().Raise();
}

using MoraDialogTest = ScreenTest;

TEST_F(MoraDialogTest, ACardIsPickedForAPlayerWhoLetsFiveSecondsPass) {
    const auto game = Open<MoraDialog>(Constant::MoraDialog);
    StepSeconds(1.5f);
    Tap(Part(*game, "mButtonOK"));
    ASSERT_TRUE(StepUntil([&] { return game->IsWaitingForCard(); }, 10));
    // 4.8 seconds and then 0.4 more put the five-second limit between the two checks, with a
    // little room for the frame in which the wait began.
    StepSeconds(4.8f);
    EXPECT_TRUE(game->IsWaitingForCard());
    StepSeconds(0.4f);
    EXPECT_FALSE(game->IsWaitingForCard());
}

// At the pick only the call for a card fades: the countdown bar goes when the next game is dealt, and comes back
// with it.
TEST_F(MoraDialogTest, TheCountdownBarStaysUpUntilTheNextGame) {
    const auto game = Open<MoraDialog>(Constant::MoraDialog);
    const OpacityGroup& bar = *Part(*game, "mSliderBar").GetComponent<OpacityGroup>();
    const OpacityGroup& title = *Part(*game, "mSelectTittle").GetComponent<OpacityGroup>();
    StepSeconds(1.5f);
    // Fixes the roll so that the round ends in a draw, which the second half of the test needs.
    Random::Game().Script({static_cast<double>(MoraType::Stone)});
    Tap(Part(*game, "mButtonOK"));
    ASSERT_TRUE(StepUntil([&] { return game->IsWaitingForCard(); }, 10));

    Tap(Part(*game, "mSelfCards"));
    // Long enough for the title to fade out, yet short enough to come before the next deal, which
    // takes the bar away.
    StepSeconds(1);
    EXPECT_EQ(title.Alpha(), 0);
    EXPECT_EQ(bar.Alpha(), 1);
    // A draw deals again at once.
    EXPECT_TRUE(StepUntil([&] { return bar.Alpha() < 1; }, 5));
    ASSERT_TRUE(StepUntil([&] { return game->IsWaitingForCard(); }, 5));
    EXPECT_EQ(bar.Alpha(), 1);
}

class SmashTest : public ScreenTest {
protected:
    // One prize of each kind and tier: 10 gold units, 1000 and 200 diamonds, and three roosters.
    SmashTest() {
        // RewardLevel gives the six prizes their tiers: one in tier 1, two in tier 2 and three in
        // tier 3.
        StaticDataInterface::EggEvent.SetRows(
            {{.ID = 202, .Multiple = "10", .DiamondCount = "1000;200", .RewardLevel = "1;2;2;3;3;3"}});
        // From an empty purse, the totals at the end are what the prizes paid less what the
        // smashes cost.
        User().mGold = User().mDiamond = 0;
        Open<SmashEggDialog>(Constant::SmashEggDialog, {{"isWild", true}});
        StepSeconds(5);
        mEggs = Scenes::FindComponents<SmashEggItem>();
    }

    // The loop presses every egg again, the chosen one included, while the hammer is still on its
    // way. Those presses must do nothing, or a second prize would be paid. Three seconds let the
    // smash finish before the next.
    void Smash(int egg, int roll) const {
        Random::Game().Script({static_cast<double>(roll)});
        Press(*mEggs[egg]);
        for (const SmashEggItem* other : mEggs) Press(*other);
        StepSeconds(3);
    }

    std::vector<Ref<SmashEggItem>> mEggs;
};

TEST_F(SmashTest, TheRollPicksTheTierAndEachPrizeIsPaidOnceForThirtyDiamondsInAll) {
    const size_t roosters = User().mCocks.size();
    // An emptied tier hands over to the best that is left.
    const std::pair<int, int> rollsAndTiers[] = {{31, 3}, {30, 2}, {5, 1}, {0, 2}, {6, 3}, {100, 3}};
    // Rolls up to 5 mean tier 1, up to 30 tier 2, and above that tier 3. The third smash takes the
    // only tier 1 prize, so roll 0 falls to tier 2. That empties tier 2, so roll 6 falls to tier
    // 3.
    int egg = 0;
    for (const auto& [roll, tier] : rollsAndTiers) {
        Smash(egg, roll);
        EXPECT_EQ(mEggs[egg++]->Reward().level, tier) << roll;
    }
    EXPECT_EQ(User().mGold, 10 * StaticDataInterface::GoldHelper.GetGold(1));
    // The two diamond prizes, 1000 and 200, less the price of all six smashes.
    EXPECT_EQ(User().mDiamond, 1200 - 30);
    EXPECT_EQ(User().mCocks.size(), roosters + 3);
    EXPECT_EQ(User().mCocks.back().second->kindType, CockKindType::Wild);
}

// The hammer knocks as it sets off, and the egg breaks half a second after the press.
TEST_F(SmashTest, TheEggBreaksHalfASecondAfterThePress) {
    // The animator sits on the parent of the node named Hammer.
    Animator& hammer = *Scenes::Find("Hammer")->Parent()->GetComponent<Animator>();
    Animator& egg = *mEggs[0]->GetNode().GetComponentInChildren<Animator>();
    Press(*mEggs[0]);
    StepSeconds(0.1f);
    EXPECT_EQ(hammer.StateName(), "knock");
    EXPECT_NE(egg.StateName(), "broken");
    // Now 0.55 seconds after the press, just past the break, and the hammer is already back at
    // rest.
    StepSeconds(0.45f);
    EXPECT_EQ(egg.StateName(), "broken");
    EXPECT_EQ(hammer.StateName(), "idle");
}

using EventEggTest = ScreenTest;

TEST_F(EventEggTest, GameWithoutItsRowHandsTheShotBackAtOnce) {
    const std::pair<const char*, std::string> games[] = {{Constant::MoraDialog, "彩蛋数据不存在：201"},
                                                         {Constant::SmashEggDialog, "砸蛋数据不足：202"}};
    // The two games fail in different ways: row 201 is absent, while row 202 exists but has no
    // diamond amounts.
    StaticDataInterface::EggEvent.SetRows({{.ID = 202, .Multiple = "10", .RewardLevel = "1;2;3"}});
    for (const auto& [game, complaint] : games) {
        bool isHandedBack = false;
        // The callback is how the game that opened the dialog gets control back, so it must run
        // even though no play takes place.
        DialogManager::Instance->CreateDialog(game,
                                              {{"callBack", std::function<void()>([&] { isHandedBack = true; })}});
        StepSeconds(1);
        EXPECT_TRUE(isHandedBack) << game;
        EXPECT_FALSE(DialogManager::Instance->IsDialogExist(game)) << game;
        EXPECT_TRUE(Logged(complaint)) << game;
    }
}

class TilesTest : public ScreenTest {
protected:
    // Gives the topmost card that type and picks it, without letting a frame pass.
    Ref<CardItem> Pick(int type) const {
        // Nothing can lie over a card of the highest layer, so it can be picked whatever the deal.
        // Giving it a new type lets a test fill the bar as it likes.
        const Ref<CardItem> card =
            std::ranges::max(mBoard->CockItemDic(), {}, [](const CardItem* c) { return c->Place().layer; });
        card->ReInit(type, {});
        Press(*card);
        return card;
    }
    void Use(CockAndCockDialog::Tool tool) const {
        // The tool's enumerator serves as the index here, so the buttons have to be found in the
        // order of the enum.
        const Ref<ToolCockItem> button = Scenes::FindComponents<ToolCockItem>().at(tool);
        button->SetCount();
        Press(*button);
    }
    std::vector<int> BarTypes() const {
        std::vector<int> types;
        for (const CardItem* card : mBar->Cards()) types.push_back(card->TypeIndex());
        return types;
    }
    ptrdiff_t Pickable() const { return std::ranges::count_if(mBoard->CockItemDic(), &CardItem::CanClick); }

    Ref<CockAndCockDialog> mBoard = Open<CockAndCockDialog>(Constant::CockAndCockDialog);
    Ref<SlotMgr> mBar = mBoard->GetNode().GetComponentInChildren<SlotMgr>();
};

// 252 cards make 84 sets of three.
TEST_F(TilesTest, ADealHasEveryFaceInThreesAnd32CardsUncovered) {
    std::map<int, int> counts;
    for (const CardItem* card : mBoard->CockItemDic()) ++counts[card->TypeIndex()];
    for (const auto& [type, count] : counts) EXPECT_EQ(count % 3, 0) << type;
    EXPECT_EQ(mBoard->CockItemDic().size(), 252);
    EXPECT_EQ(Pickable(), 32);
    Press(*mBoard->CockItemDic().front());
    EXPECT_TRUE(BarTypes().empty()) << "a covered card stays, even if its button fires";
}

TEST_F(TilesTest, ASeventhCardMayCompleteThreeAndAClearedCardCannotBeTakenBack) {
    // The seventh pick fills the bar but also completes the three 1s, so the game goes on. Like
    // types stand together, hence the 1 that came last is third.
    for (const int type : {1, 1, 2, 3, 4, 5, 1}) Pick(type);
    EXPECT_EQ(BarTypes(), (std::vector{1, 1, 1, 2, 3, 4, 5}));
    // The three stay in the bar until this time has passed. The last pick is then gone, so undo
    // has nothing to bring back, and the board keeps 252 - 7 = 245 cards.
    StepSeconds(0.15f);
    Use(CockAndCockDialog::kUndo);
    EXPECT_EQ(BarTypes(), (std::vector{2, 3, 4, 5}));
    EXPECT_EQ(mBoard->CockItemDic().size(), 245);
    EXPECT_FALSE(mBoard->IsOver());
}

TEST_F(TilesTest, AFullBarRefusesAPickAndLosesOnce) {
    // Seven cards without a three fill the bar. The eighth pick comes before any frame, so the
    // loss is still pending: the card must stay on the board, and the game-over dialog must not be
    // opened twice.
    for (const int type : {1, 1, 2, 2, 3, 3, 4}) Pick(type);
    EXPECT_TRUE(Pick(4)->CanClick());
    EXPECT_EQ(mBoard->CockItemDic().size(), 245);
    StepSeconds(0.5f);
    EXPECT_TRUE(IsOpen(Constant::CockGameOverDialog));
    EXPECT_FALSE(Logged("dialog exist"));
}

TEST_F(TilesTest, AParkedCardCoversNothingAndCannotWin) {
    const Ref<CardItem> parked = Pick(2);
    Use(CockAndCockDialog::kRemove);
    const ptrdiff_t pickable = Pickable();
    Press(*parked);
    // Undo puts the parked card on the board. Exactly one more card can be picked, so it is free
    // itself and covers no other.
    Use(CockAndCockDialog::kUndo);
    EXPECT_EQ(Pickable(), pickable + 1);

    Press(*parked);
    Use(CockAndCockDialog::kRemove);
    const auto cards = mBoard->CockItemDic().size();
    // Only 1s are picked, and the wait after each lets a full three clear, so the bar never fills
    // up. Each pick takes one card off the board, so the number of cards is limit enough.
    ASSERT_TRUE(RepeatUntil([&] { return mBoard->CockItemDic().size() == 1; }, static_cast<int>(cards),
                            [&] {
                                Pick(1);
                                StepSeconds(0.15f);
                            },
                            [&] {
                                return fmt::format("{} cards are left, and the game is {}",
                                                   mBoard->CockItemDic().size(), mBoard->IsOver() ? "over" : "on");
                            }));
    const size_t roosters = User().mCocks.size();
    // The parked card is not among the board's cards, so picking it leaves one there and the game
    // on. Taking that last one wins, even with cards still in the bar, and the prize is a rooster.
    Press(*parked);
    EXPECT_FALSE(mBoard->IsOver());
    Pick(3);
    EXPECT_EQ(User().mCocks.size(), roosters + 1);
}

}  // namespace
}  // namespace gf
