/*
 * Opens the rooster list in its various modes and checks which roosters it lets the player pick,
 * what it hands back, and what its cards and details pane show. The fixture starts with no
 * roosters, so the ones a test adds, and their places in User().mCocks, are known. The opener's
 * parameters choose the mode and carry the callbacks through which the answer returns. Cards are
 * found by rooster id, since scrolling gives them to other roosters.
 */
#include <map>
#include <set>

#include "care/feeding/FeedingCockDialog.h"
#include "care/roster/MyCocksDialog.h"
#include "engine/core/Math.h"
#include "engine/ui/ScrollView.h"
#include "model/formulas/Stats.h"
#include "model/records/AuctionItem.h"
#include "model/records/CockInfo.h"
#include "support/ScreenTest.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"
#include "widgets/CockItem.h"
#include "widgets/TalentWidget.h"

namespace gf {
namespace {

class RosterTest : public ScreenTest {
protected:
    RosterTest() { User().mCocks.clear(); }

    static Ref<MyCocksDialog> OpenRoster(DialogParams parameters = {}) {
        return Open<MyCocksDialog>(Constant::MyCocksDialog, std::move(parameters));
    }
    // Null when no card shows the rooster, as happens once it is scrolled out of sight.
    static Ref<CockItem> CardOf(int64_t uid) {
        for (const auto& card : Scenes::FindComponents<CockItem>()) {
            if (card->UID() == uid) return card;
        }
        return nullptr;
    }
    static void ScrollToEnd(const MyCocksDialog& roster) {
        Part(roster, "Roster").GetComponent<ScrollView>()->SetNormalizedPosition({0, 0});
        // Gives the list time to hand its cards to the roosters now in view.
        StepFrames(2);
    }
    static void FillRoster(int count) {
        User().mCockSlotNumber = count;
        // Growth falls by one each time, from 500 down to 451 for fifty roosters. All are of one
        // species, so the first added is the strongest and the last the weakest.
        for (int i = 0; i < count; ++i) AddCock(1501, 500 - i);
    }
};

TEST_F(RosterTest, EachPickerRefusesItsOwnRoostersAndHandsOverTheRest) {
    std::map<std::string, int64_t> uids;
    // Answers the new record itself, so the line that adds a rooster can also give it the state
    // its role is named for.
    const auto add = [&](const char* role, int cockID) -> MyCockInfo& {
        MyCockInfo& cock = AddCock(cockID);
        uids[role] = cock.UID;
        return cock;
    };
    add("free", 1401);
    add("chosen", 1402);
    // Another rooster than the chosen one, and never in cocksUIDList, yet Pvp and Mech refuse it:
    // those two modes compare more than ids.
    add("namesake", 1405);
    add("wild", 1401).kindType = CockKindType::Wild;
    add("locked", 1502).isLocked = true;
    add("veteran", 1503).level = 50;
    User().PutOnTrainCock(0, add("training", 1504).UID);
    User().AddMatingCock(add("father", 1401).UID, add("mother", 1505).UID, 0, false);
    const int64_t away = add("away", 1506).UID;
    // One rooster fills all three places, so "away" is the only role that is out on an expedition.
    User().StartDispatch(StaticDataInterface::Dispatch.mDatas.front().ID, {away, away, away});

    // A role missing from a set must be free to pick in that mode, so each set is checked in both
    // directions.
    const struct {
        const char *mode, *button;
        std::set<std::string> refused;
    } pickers[] = {
        {"Mating", "onMating", {"chosen", "wild", "father", "mother"}},
        {"Train", "onTrain", {"veteran", "training", "father", "mother"}},
        {"Auction", "onAuction", {"chosen", "locked", "training", "father", "mother", "away"}},
        {"Beauty", "onBeauty", {}},
        {"dispatch", "onDispatch", {"chosen", "father", "mother", "away"}},
        {"Pvp", "onPvp", {"chosen", "namesake"}},
        {"Mech", "onMech", {"chosen", "namesake", "wild", "locked", "veteran", "training", "father", "mother", "away"}},
    };
    for (const auto& picker : pickers) {
        SCOPED_TRACE(picker.mode);
        int64_t picked = 0;
        // The same parameters serve every mode. Whichever callback a mode uses, the answer ends up
        // in picked, and an auction lot counts only with a price above 0. The 0 in cocksUIDList is
        // an empty place beside the chosen rooster.
        const auto dialog =
            OpenRoster({{"tittle", picker.mode},
                        {"index", 0},
                        {"cocksUIDList", std::vector<int64_t>{0, uids["chosen"]}},
                        {"comboCock", 1209},
                        {"selectedUID", uids["wild"]},
                        {"callBack", [&](int, int64_t uid) { picked = uid; }},
                        {"Auction", [&](const AuctionItem& lot) { picked = lot.price > 0 ? lot.id : 0; }},
                        {"Mech", [&](int64_t uid) { picked = uid; }}});
        for (const auto& [role, uid] : uids) {
            const bool isRefused = picker.refused.contains(role);
            EXPECT_EQ(Part(*CardOf(uid), "mDisableFlag").IsActive(), isRefused) << role;
            if (!isRefused) continue;
            // A refused rooster is tapped and confirmed all the same: the flag alone would not
            // prove that it cannot be handed over.
            CardOf(uid)->ButtonClick();
            dialog->ButtonClick(picker.button);
            ASSERT_EQ(picked, 0) << role;
        }
        // Comes after the refused ones, in the same dialog, so it also shows that none of those
        // attempts closed the list or left it stuck.
        CardOf(uids["free"])->ButtonClick();
        // The mode's own button is the only one in the footer.
        Tap(Vec2(610, 80));
        EXPECT_EQ(picked, uids["free"]);
        EXPECT_FALSE(IsOpen(Constant::MyCocksDialog));
        // CardOf searches all the scenes, so the closed list gets a frame to go before the next
        // one opens.
        StepFrames();
    }
}

TEST_F(RosterTest, EndingTrainingEmptiesTheSlotThatOpenedThePicker) {
    User().PutOnTrainCock(0, AddCock(1501).UID);
    // The expected answer contains a 0, so the start value must be something no answer would give.
    std::pair<int, int64_t> answer{-1, -1};
    const auto dialog = OpenRoster({{"tittle", "Train"}, {"index", 1}, {"callBack", [&](int slot, int64_t uid) {
                                                                            answer = {slot, uid};
                                                                        }}});
    Tap(Part(*dialog, "mOffTrainButton"));
    // The slot is the index the picker was opened with, 1, although the rooster was put into slot
    // 0. The id 0 empties it.
    EXPECT_EQ(answer, (std::pair<int, int64_t>{1, 0}));
}

TEST_F(RosterTest, TheBreedingLessonSelectsARoosterThatCanBreed) {
    // The Mating picker refuses wild roosters, so this one cannot serve the lesson. Its growth of
    // 900 puts it first, and the rooster provided is therefore the second entry.
    AddCock(1501, 900).kindType = CockKindType::Wild;
    int64_t picked = 0;
    // The first time it has to provide one, and the second time finds it.
    for (int visit = 0; visit < 2; ++visit) {
        picked = 0;
        OpenRoster({{"tittle", "Mating"}, {"isHasGuide", true}, {"callBack", [&](int, int64_t uid) { picked = uid; }}})
            ->ButtonClick("onMating");
        // Still two after the second visit: the lesson must use the rooster it gave before and not
        // add another.
        ASSERT_EQ(User().mCocks.size(), 2u);
        EXPECT_EQ(picked, User().mCocks.nth(1)->first);
    }
}

TEST_F(RosterTest, AnEmptyRosterHasNothingToConfirm) {
    const auto dialog = OpenRoster({{"tittle", "Beauty"}});
    EXPECT_FALSE(Part(*dialog, "mCockInfoRoot").IsActive());
    EXPECT_FALSE(Says("鸡圈里还没有斗鸡"));
    dialog->ButtonClick("onBeauty");
    // The tip asks for a rooster to be chosen first, and the list stays open for that.
    EXPECT_TRUE(Says("请先选择斗鸡"));
    EXPECT_TRUE(IsOpen(Constant::MyCocksDialog));
}

// Only the badges of the talents it has: no word for the lack of them.
TEST_F(RosterTest, ARoosterWithoutTalentsShowsAnEmptyTalentPage) {
    AddCock(1501).talents.clear();
    const auto roster = OpenRoster();
    roster->ButtonClick("talent");
    // Badges may exist elsewhere in the scene, so only those inside the roster dialog count.
    for (const Ref<TalentWidget>& badge : Scenes::FindComponents<TalentWidget>()) {
        EXPECT_FALSE(badge->GetNode().GetComponentInParent<MyCocksDialog>());
    }
    EXPECT_FALSE(Says("还没有天赋"));
}

// The card is the portrait and the numbers; the species' name is the details pane's.
TEST_F(RosterTest, ACardDoesNotNameItsSpecies) {
    const int64_t uid = AddCock(1501).UID;
    OpenRoster();
    const std::string& name = StaticDataInterface::Cocks.GetCock(1501)->Name;
    for (const Ref<Text>& text : CardOf(uid)->GetNode().GetComponentsInChildren<Text>()) {
        EXPECT_EQ(text->GetText().find(name), std::string::npos) << text->GetNode().Name();
    }
    // The name is on the screen after all, in the details, so the search above was for a text that
    // really is in use.
    EXPECT_TRUE(Says(name));
}

TEST_F(RosterTest, FeedingRefreshesTheDetailsOfARoosterScrolledOutOfSight) {
    FillRoster(50);
    // The list opens with its first rooster selected, so the details pane shows this one without a
    // tap.
    const int64_t strongest = User().mCocks.begin()->first;
    User().mProps[8401] = 1;
    const auto roster = OpenRoster();
    const std::string before = Label(*roster, "mCockFightPower").GetText();
    ScrollToEnd(*roster);
    // With no card left for this rooster, the details cannot get their new number by way of one.
    ASSERT_FALSE(CardOf(strongest));

    Open<FeedingCockDialog>(Constant::FeedingCockDialog, {{"cockUID", strongest}})->ButtonClick("feedCock");
    const std::string after = std::to_string(GameFunction::GetMyCockFightPower(strongest));
    // Without a real change in power, the last check would pass even if the label were never
    // refreshed.
    EXPECT_NE(after, before);
    EXPECT_EQ(Label(*roster, "mCockFightPower").GetText(), after);
}

TEST_F(RosterTest, ACardRecycledOnTheTalentPageShowsItsOwnPower) {
    FillRoster(50);
    const auto roster = OpenRoster();
    // The page is changed before scrolling, so the weakest rooster's card is filled while the
    // talent page is showing.
    roster->ButtonClick("talent");
    ScrollToEnd(*roster);
    const int64_t weakest = User().mCocks.nth(49)->first;
    EXPECT_EQ(Label(*CardOf(weakest), "mCockFightPower").GetText(),
              std::to_string(GameFunction::GetMyCockFightPower(weakest)));
}

}  // namespace
}  // namespace gf
