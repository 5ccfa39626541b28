/*
 * Checks the lookups of the static tables on small hand-made rows, with the stress on their edges:
 * empty tables, keys past the end, gaps, repeated keys and rows out of order. Each test replaces
 * the rows of the global tables it needs and then queries them. Rows are often unsorted on
 * purpose, which shows whether a lookup goes by table order or by value.
 */
#include "tables/TablesTest.h"

namespace gf {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Lookups = TablesTest;

// Missing rows come back as null, 0 or empty text. The first tutorial group is the exception, with
// 999 standing for none.
TEST_F(Lookups, EmptyTablesAnswerNeutrally) {
    EXPECT_EQ(Tables::GameLevel.GetGameLevel(1, 1), nullptr);
    EXPECT_EQ(Tables::PvpLevelDraw.GetPvpLevel(5), 0);
    EXPECT_EQ(Tables::PvpLevelDraw.getPvpAdditionalScore(5), 0);
    EXPECT_EQ(Tables::PvpLevelDraw.GetPvpMathCockID(5), 0);
    EXPECT_EQ(Tables::PvpBox.GetRandomPvpBox(), nullptr);
    EXPECT_EQ(Tables::LuckDraw.GetRandomData(), nullptr);
    EXPECT_EQ(Tables::DrawLoop.GetProp(1), 0);
    EXPECT_EQ(Tables::Props.GetComboProps(), 0);
    EXPECT_EQ(Tables::Guide.GetStartGuideGroupID(), 999);
    EXPECT_EQ(Tables::GuideTask.GetDiscription(1), "");
    EXPECT_EQ(Tables::Talent.GetTalentDescription("A", 1), "");
}

// Level 4 has no row and gets 50, the largest amount in the table, not the 30 of the last row. The
// top rooster level is likewise the greatest one, wherever it stands, and a level past it has an
// experience of 0.
TEST_F(Lookups, BeyondTheTableTheGreatestValueHolds) {
    Tables::GoldHelper.SetRows({{1, 10}, {2, 50}, {3, 30}});
    EXPECT_EQ(Tables::GoldHelper.GetGold(3), 30);
    EXPECT_EQ(Tables::GoldHelper.GetGold(4), 50);

    Tables::CockLevel.SetRows({{30, 9}, {29, 8}});
    EXPECT_EQ(Tables::CockLevel.GetMaxLevel(), 30);
    EXPECT_FALSE(Tables::CockLevel.IsCockMaxLevel(29));
    EXPECT_TRUE(Tables::CockLevel.IsCockMaxLevel(30));
    EXPECT_EQ(Tables::CockLevel.GetCockExpByLevel(31), 0);
}

// The pen price of slot 5 is refused because the table has three rows, although a row with that ID
// exists. The mating price goes by ID and finds 70, and a training slot without a row gives -1.
// Free slots are those priced 0.
TEST_F(Lookups, OnlyPenSlotsAreBoundedByTheRowCount) {
    Tables::CockSlot.SetRows({{1, 0, 0, 0}, {2, 0, 20, 0}, {5, 50, 60, 70}});
    EXPECT_EQ(Tables::CockSlot.GetFreeCockSlotNumber(), 2);
    EXPECT_EQ(Tables::CockSlot.GetFreeTrainSlotNumber(), 1);
    EXPECT_EQ(Tables::CockSlot.GetCockSlotPrice(5), -1);
    EXPECT_EQ(Tables::CockSlot.GetMatingSlotPrice(5), 70);
    EXPECT_EQ(Tables::CockSlot.GetTrainSlotPrice(3), -1);
}

// Braces hold one value per star, separated by slashes. The long form shows all of them and lights
// up the one for the star; the Ex form keeps just that one. Star 3 of 10/20 takes the last value,
// 20. Unpaired braces stay as they are, while an empty pair vanishes.
TEST_F(Lookups, TalentTextsShowTheStar) {
    Tables::Talent.SetRows({{.ID = "A", .Description = "+{10/20}% {5}s"}, {.ID = "Odd", .Description = "} {} {1/2"}});
    EXPECT_EQ(Tables::Talent.GetTalentDescription("A", 2),
              "+<color=#808080>10</color>/<color=#20F27E>20</color>% <color=#808080>5</color>s");
    EXPECT_EQ(Tables::Talent.GetTalentDescriptionEx("A", 1), "+10% 5s");
    EXPECT_EQ(Tables::Talent.GetTalentDescriptionEx("A", 3), "+20% 5s");
    EXPECT_EQ(Tables::Talent.GetTalentDescriptionEx("Odd", 0), "}  {1/2");
}

// A talent qualifies if the star lies between its StarLevel and its PvpMaxLevel. Star 1 is too low
// for Top, and star 3 is too high for Weak.
TEST_F(Lookups, RandomTalentsLeaveOutCardsAndHiddenOnes) {
    Tables::Talent.SetRows({{.ID = "Plain", .PvpMaxLevel = 3},
                            {.ID = "Weak", .PvpMaxLevel = 1},
                            {.ID = "Top", .StarLevel = 3, .PvpMaxLevel = 3},
                            {.ID = "Card", .IsCard = 1, .PvpMaxLevel = 3},
                            {.ID = "Hidden", .Conceal = 1, .PvpMaxLevel = 3}});
    EXPECT_THAT(Tables::Talent.GetRandomTalentByStar(1), ElementsAre("Plain", "Weak"));
    EXPECT_THAT(Tables::Talent.GetRandomTalentByStar(3), ElementsAre("Plain", "Top"));
}

// The first rooster must be the one listed under Cock, so 1 with 2 counts and 2 with 1 does not,
// and both must share a name. Of two rows for the same rooster the first in the table decides,
// here ID 9. A rooster without a row results in itself.
TEST_F(Lookups, SpecialBreedingNeedsTwoOfOneBreed) {
    Tables::Cocks.SetRows({{1, "芦花鸡"}, {2, "芦花鸡"}, {3, "乌骨鸡"}});
    StaticMatingSpecial& special = Tables::MatingSpecial;
    special.SetRows({{.ID = 9, .Cock = 1, .MatingResult = 2}, {.ID = 8, .Cock = 1, .MatingResult = 3}});
    EXPECT_TRUE(special.IsSpecialCock(1, 2));
    EXPECT_FALSE(special.IsSpecialCock(2, 1));
    EXPECT_FALSE(special.IsSpecialCock(1, 3));
    EXPECT_FALSE(special.IsSpecialCock(1, 404));
    EXPECT_EQ(special.GetResultCockID(1), 2);
    EXPECT_EQ(special.GetResultCockID(3), 3);
}

TEST_F(Lookups, CampaignOpensModulesAndRaisesExpeditionRewards) {
    StaticGamelevel& levels = Tables::GameLevel;
    levels.SetRows({{.GroupID = 1, .LevelID = 1, .DispatchFeedDouble = 101},
                    {.GroupID = 1, .LevelID = 2, .Name = "磨坊", .OpenModule = 101, .DispatchFeedDouble = 101},
                    {.GroupID = 1, .LevelID = 3, .OpenModule = 101},
                    {.GroupID = 1, .LevelID = 4, .DispatchFeedDouble = 101},
                    {.GroupID = 2, .LevelID = 1}});
    EXPECT_EQ(levels.GetAllGroupIDs(), (Ids{1, 2}));
    // A group past the last one gives the final row, but a missing level inside an existing group
    // gives null.
    EXPECT_EQ(levels.GetGameLevel(3, 7), &levels.mDatas.back());
    EXPECT_EQ(levels.GetGameLevel(2, 7), nullptr);
    EXPECT_FALSE(levels.IsGroupLastLevel(1, 3));
    EXPECT_TRUE(levels.IsGroupLastLevel(2, 1));

    // The key is group times 1000 plus level, so 1-2 becomes 1002. Level 1-3 names the same
    // module, but the first match wins. A module that no level opens gives 0.
    EXPECT_EQ(levels.GetUnlockModuelLevel(OpenModuleType::Dispatch1), 1002);
    EXPECT_EQ(levels.GetUnlockModuelName(OpenModuleType::Dispatch1), "磨坊");
    EXPECT_EQ(levels.GetUnlockModuelLevel(OpenModuleType::Pvp), 0);

    EXPECT_EQ(levels.GetDispatchRewardMultiple(1, 3, 101), 2);
    EXPECT_EQ(levels.GetDispatchRewardMultiple(1, 4, 101), 3);
    // The count starts with level 1-3 itself: 1-4, the next one marked 101, is second. Nothing is
    // marked 102, so the count runs over the three rows left in the table.
    EXPECT_EQ(levels.GetDisNextDispatchRewardOfLevel(1, 3, 101), 2);
    EXPECT_EQ(levels.GetDisNextDispatchRewardOfLevel(1, 3, 102), 3);
}

// The tutorial starts at the lowest group, 3, though group 5 comes first in the table. A step
// finishes its group when none with a higher index follows, so index 1 does so in group 5 but not
// in group 3.
TEST_F(Lookups, TutorialStepsGoByGroupAndIndex) {
    Tables::Guide.SetRows({{"B1", 5, 1}, {"A2", 3, 2}, {"A1", 3, 1}});
    EXPECT_EQ(Tables::Guide.GetStartGuideGroupID(), 3);
    EXPECT_EQ(Tables::Guide.GetGuideData(3, 1)->GuideID, "A1");
    EXPECT_FALSE(Tables::Guide.IsFinishGuide(3, 1));
    EXPECT_TRUE(Tables::Guide.IsFinishGuide(5, 1));
}

// The condition is turned into a name according to the task type: a quality, a stage such as 2005
// as 2-5, a prop or a building. Numbers without a name give empty text, while a type with no
// naming of its own shows the plain number. Both places for the count are filled in.
TEST_F(Lookups, QuestTextsNameTheirCondition) {
    Tables::Props.SetRows({{9002, "竹节弹弓"}});
    const struct {
        TaskType type;
        int condition;
        std::string name;
    } cases[] = {{TaskType::CatchCockOnce, 9, "史诗"},
                 {TaskType::CatchCockOnce, 15, "普通"},
                 {TaskType::CatchCockOnce, -1, ""},
                 {TaskType::GameLevelID, 2005, "2-5"},
                 {TaskType::MakeSlingshotOnce, 9002, "竹节弹弓"},
                 {TaskType::MakeSlingshotOnce, 404, ""},
                 {TaskType::UpgradeBuildOnce, 8, "蛋蛋山"},
                 {TaskType::UpgradeBuildOnce, 9, ""},
                 {TaskType::MatingOnce, 12, "12"}};
    for (const auto& c : cases) {
        Tables::GuideTask.SetRows(
            {{1, Code(c.type), c.condition, 3, "", "", "{FinishCondition}:{CompleteNumber}{CompleteNumber}"}});
        EXPECT_EQ(Tables::GuideTask.GetDiscription(1), c.name + ":3级3级");
    }
}

// Unlocks carry over from lower levels, so 9002 from level 1 counts at level 2. The numbers 900
// and 2 are parts of the text "9002" and must not match. The best slingshot is the last one
// listed, not the greatest ID, and 9001 stands in where a level lists none.
TEST_F(Lookups, WorkshopComparesWholeSlingshotIds) {
    StaticProductionTable& workshop = Tables::ProductionTable;
    workshop.SetRows({{1, "9003;9002"}, {2, ""}, {3, "9004"}});
    EXPECT_TRUE(workshop.IsUnlocked(9002, 2));
    for (int locked : {9004, 900, 2}) EXPECT_FALSE(workshop.IsUnlocked(locked, 2)) << locked;
    EXPECT_EQ(workshop.GetMaxSling(1), 9002);
    EXPECT_EQ(workshop.GetMaxSling(2), 9001);
    EXPECT_THAT(workshop.GetAllInfo(), ElementsAre(Pair("9003", 1), Pair("9002", 1), Pair("9004", 3)));
}

// The way a species is gained selects the first line, and the breeding line follows in each case.
// The name placeholder is removed and the parameter filled in, but the count placeholder stays in
// the text. Rows whose last column does not fit their first are left out.
TEST_F(Lookups, HandbookLinesDependOnHowASpeciesIsGained) {
    Tables::AtlasTask.SetRows({{1, 501, "catch {name}{count}/{Parameter}", 3},
                               {1, 401, "breed"},
                               {3, 0, "send", 0, "1"},
                               {4, 0, "build", 0, "1"},
                               {3, 0, "misplaced", 0, "3"},
                               {3, 0, "unplaced"}});
    const auto texts = [](GainCockAccess gain) {
        std::vector<std::string> lines;
        for (const auto* line : Tables::AtlasTask.GetDescription(Code(gain))) lines.push_back(line->Description);
        return lines;
    };
    EXPECT_THAT(texts(GainCockAccess::All), ElementsAre("catch {count}/3</color>", "breed"));
    EXPECT_THAT(texts(GainCockAccess::CatchLimit), ElementsAre("catch {count}/3</color>", "breed"));
    EXPECT_THAT(texts(GainCockAccess::Auction), ElementsAre("send", "breed"));
    EXPECT_THAT(texts(GainCockAccess::Combo), ElementsAre("build", "breed"));
}

// Level 2 lists no egg and level 4 has no row, and both are stepped over. The eggs up to a level
// keep their repeats, but an egg belongs to the first level that lists it. The egg of a level is
// given only if there is exactly one: level 1 has two and gives -1.
TEST_F(Lookups, NextEggIsFoundUpToTheTopLevelAndAcrossGaps) {
    StaticCatch& ground = Tables::Catch;
    ground.SetRows({{1, "101;102"}, {2, ""}, {3, "101"}, {5, "103"}});
    EXPECT_EQ(ground.GetNextLevelDistance(1), 2);
    EXPECT_EQ(ground.GetUnLockNextLevel(3), 5);
    EXPECT_EQ(ground.GetNextLevelDistance(5), -1);
    EXPECT_EQ(ground.GetCatchEggs(4), (Ids{101, 102, 101}));
    EXPECT_EQ(ground.GetCatchLevelByEggID(101), 1);
    EXPECT_EQ(ground.GetEggIDByLv(3), 101);
    for (int level : {1, 2, 4}) EXPECT_EQ(ground.GetEggIDByLv(level), -1) << level;
}

// The last row whose score is reached decides, so 5000 gives rank 21 although rank 13 asks for
// more points. A score below every row falls back to the first. Ranks are counted by their tens
// digit: 11, 12 and 13 make three.
TEST_F(Lookups, LastRankReachedWins) {
    StaticPvpLevelDraw& ranks = Tables::PvpLevelDraw;
    ranks.SetRows({{11, 0, 7}, {12, 100, 5}, {13, 300, 3}, {21, 200, 1}});
    for (const auto& [score, rank] : {std::pair{-5, 11}, {99, 11}, {100, 12}, {5000, 21}}) {
        EXPECT_EQ(ranks.GetPvpLevel(score), rank);
        EXPECT_EQ(ranks.getPvpAdditionalScore(score), ranks.GetPvpReward(rank)->AdditionalScore);
    }
    EXPECT_EQ(ranks.GetPvpLvelIndexCount(1), 3);
}

// IDs below 1000 are positions of the first pass. Those above 1000 then repeat without end in
// table order, so 1002 comes before 1001. Position 0 yields no item.
TEST_F(Lookups, DrawSequenceRepeatsAfterItsFirstPass) {
    Tables::DrawLoop.SetRows({{1, 10}, {2, 20}, {1000, 99}, {1002, 30}, {1001, 40}});
    Ids items;
    for (int position = 0; position <= 6; ++position) items.push_back(Tables::DrawLoop.GetProp(position));
    EXPECT_EQ(items, (Ids{0, 10, 20, 30, 40, 30, 40}));
}

TEST_F(Lookups, ARunOfTheDrawSequenceCountsAsItsPositionsOneByOne) {
    // A hole at 3, an item that comes in both parts, and a row of id 1000 that belongs to neither.
    Tables::DrawLoop.SetRows({{1, 10}, {2, 20}, {4, 40}, {1000, 99}, {1002, 20}, {1001, 50}, {1003, 60}});
    for (const auto& [index, count] : {std::pair{1, 0}, {1, 1}, {2, 3}, {3, 9}, {6, 2}, {0, 5}, {5, 1'000'003}}) {
        // Built by asking for each position in turn. The lists are compared in order, so
        // CountProps must report items by first appearance. The long run from position 5 covers
        // many whole repeats of the loop.
        std::vector<DrawnProps> expected;
        for (int position = index; position < index + count; ++position) {
            const int item = Tables::DrawLoop.GetProp(position);
            const auto found = std::ranges::find(expected, item, &DrawnProps::propId);
            // A new item joins the list with a count of 1. The cast to void gives both branches
            // the same type.
            found == expected.end() ? expected.push_back({item, 1}) : void(++found->count);
        }
        EXPECT_TRUE(Tables::DrawLoop.CountProps(index, count) == expected) << index << " + " << count;
    }
}

}  // namespace
}  // namespace gf
