/*
 * Proves that the content check notices mistakes in the shipped tables and names the place. Each
 * Slip describes one edit; WithSlip applies it to the table's text, Replace puts the text in
 * force, and ExpectReported looks for the expected words in the joined report. Assets and the
 * static tables are shared by the whole program, so the sound text is put back after each slip.
 * The cases differ in the kind of mistake they collect, and the last one runs the separate check
 * for assets.
 */
#include "playtest/content/ContentCheck.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <span>

#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "support/EngineTest.h"
#include "tables/AllTables.h"
#include "tables/StaticDataInterface.h"

namespace gf {
namespace {

// One slip of the pen in a shipped table, and what the report must then say.
struct Slip {
    // File name without its folder and extension.
    std::string_view table;
    std::string_view row;     // What the line starts with, up to a comma.
    std::string_view column;  // Empty to delete the line.
    // Written into the line as it stands: a comma inside it adds a cell.
    std::string_view value;
    std::string_view expected;
};

// Returns the text with one cell changed or one line left out. A row that matches no line leaves
// the content as it was, and the expected report then fails to appear.
std::string WithSlip(std::string_view text, const Slip& slip) {
    const auto lines = Strings::Split(text, '\n');
    // The second line holds the column names; a title stands above it and the types below.
    const auto columns = Strings::Split(lines.at(1), ',');
    std::string edited;
    for (std::string_view line : lines) {
        auto cells = Strings::Split(line, ',');
        // The comma keeps row 1 from matching row 10. It also lets a row span two cells: "2,3"
        // finds the line that starts with 2 and 3.
        if (line.starts_with(fmt::format("{},", slip.row))) {
            if (slip.column.empty()) continue;
            // For an unknown column find() gives the end, an index past the last cell of a line as
            // long as the header, so at() throws instead of editing the wrong place.
            cells.at(std::ranges::find(columns, slip.column) - columns.begin()) = slip.value;
        }
        edited += fmt::format("{}\n", fmt::join(cells, ","));
    }
    return edited;
}

class ContentCheckTest : public EngineTest {
protected:
    // A small tutorial in place of the shipped one, so that these cases do not depend on its step names.
    ContentCheckTest() {
        StaticDataInterface::Init();
        // Group 1 is the single step fight. Group 2 consists of aim and shoot, with indices 1 and
        // 2, and requires stage 1001 and group 1. The cases on Guide rely on these names and
        // numbers.
        Replace("Guide",
                "Tutorial\n"
                "GuideID,ID,Index,IsBegin,ReleaseOperation,Remark,Tip,RequireLevel,RequireStage,RequireGuideGroupID,"
                "SkipGuideGroupID,SkipStageID\n"
                "types\n"
                "fight,1,1,,,,,,,,,\n"
                "aim,2,1,,,,,,1001,1,,\n"
                "shoot,2,2,,,,,,1001,1,2,\n");
    }

    // Changes both the asset's text and the loaded table, so the two agree whichever of them a
    // check reads.
    static void Replace(std::string_view table, const std::string& text) {
        Assets::AddText(AssetKind::Text, fmt::format("CSV/{}", table), text);
        for (TableBase* candidate : StaticDataInterface::All()) {
            if (candidate->GetFileName() == fmt::format("{}.csv", table)) candidate->LoadText(text);
        }
    }

    static void ExpectReported(std::span<const Slip> slips, std::vector<std::string> (*check)() = CheckContent) {
        for (const Slip& slip : slips) {
            // Read back from the assets, so for Guide this is the small tutorial.
            const std::string sound = Assets::Read(AssetKind::Text, fmt::format("CSV/{}", slip.table)).value();
            Replace(slip.table, WithSlip(sound, slip));
            const std::string report = fmt::to_string(fmt::join(check(), "\n"));
            // The words may stand anywhere in the report, because one slip can cause several
            // lines. EXPECT does not leave the loop, so the sound text is restored even after a
            // miss.
            EXPECT_NE(report.find(slip.expected), report.npos) << "expected: " << slip.expected << "\ngot: " << report;
            Replace(slip.table, sound);
        }
    }
};

TEST_F(ContentCheckTest, ShippedTablesAreSound) {
    // The other cases depend on this one: if sound tables gave complaints, an expected line might
    // not come from its slip.
    EXPECT_EQ(CheckContent(), std::vector<std::string>{});
}

TEST_F(ContentCheckTest, ReportsWhatTheGameWouldReadWithoutComplaint) {
    constexpr Slip kSlips[] = {
        {"Cock", "1501", "Name", "a,b", "Cock.csv: line 4 has the wrong number of commas"},
        {"Config", "BattleDownTime", "", "", "Config.csv, row BattleDownTime: is missing"},
        {"EggEvent", "201", "", "", "EggEvent.csv, row 201: is missing"},
        {"Config", "ChapterRank", "Value", "1;5;", "row ChapterRank: Value holds \"\""},
        {"Config", "MatingAddSpeedValue", "Value", "1.5", "row MatingAddSpeedValue: Value holds \"1.5\""},
        {"Gamelevel", "2,3", "RewardPropsCount", "5", "row 2-3: RewardPropsCount has 1 entries but needs 2"},
        {"Gamelevel", "1,5", "OpenModule", "0", "no level gates module 1,"},
        {"CockSlot", "30", "TrainDimond", "", "CockSlot.csv, row 30: TrainDimond is free after a priced row"},
        {"Cock", "1406", "Heterogeneous", "0", "Cock.csv, row 1406: hatches from eggs of quality 9"},
        {"Achievement", "101", "Slingshot", "5", "Achievement.csv, row 101: raises a price"},
        {"Talent", "LiZhua", "Description", "{1/2}", "row LiZhua: Description needs a value for each star"},
    };
    ExpectReported(kSlips);
}

TEST_F(ContentCheckTest, ReportsReferencesThatLeadNowhere) {
    // A reference may break far from the edit: without row 7 of DailyTaskReward, it is row 7 of
    // Account that gets reported. Row 1205 is needed by the code itself.
    constexpr Slip kSlips[] = {
        {"Cock", "1502", "Skill", "Peck", "Cock.csv, row 1502: Skill names no skill: Peck"},
        {"Cock", "1205", "", "", "the code names no species: 1205"},
        {"Gamelevel", "30,5", "Talent6", "Luck", "row 30-5: Talent6 names no talent: Luck"},
        {"Config", "AutomaticGameLevel", "Value", "31001", "row AutomaticGameLevel: Value names no level"},
        {"Mating", "15", "MaxGeneration", "21", "Mating.csv, row 15: MaxGeneration names no generation"},
        {"PvpLevelDraw", "71", "RewardCount", "42;5", "row 71: RewardCount names no species: 42"},
        {"DailyTaskReward", "7", "", "", "Account.csv, row 7: has no chests"},
        {"Guide", "aim", "RequireGuideGroupID", "9", "Guide.csv, row aim: names no group: 9"},
    };
    ExpectReported(kSlips);
}

TEST_F(ContentCheckTest, ReportsWhatWouldHangOrBlockTheGame) {
    // Here too the report names the row that suffers, not always the edited one. Deleting 4-2 cuts
    // 4-3 off from 4-1, and deleting row 9 of CockLevel is noticed at row 10. The prizes
    // "1;2;3;3;3" hold a single 2 where two are needed.
    constexpr Slip kSlips[] = {
        {"PvpLevelDraw", "11", "TalentNumSection", "30", "row 11: cannot draw 31 talents of star 1"},
        {"PvpLevelDraw", "12", "SpecialWeights", "0;0;0", "row 12: cannot draw 3 differently named opponents"},
        {"MatingSpecial", "2", "MatingResult", "1501", "MatingSpecial.csv, row 1: starts a cycle"},
        {"EggEvent", "202", "RewardLevel", "1;2;3;3;3", "row 202: RewardLevel needs 2 prizes of level 2"},
        {"Gamelevel", "4,2", "", "", "row 4-3: cannot be reached from 4-1"},
        {"CockLevel", "9", "", "", "CockLevel.csv, row 10: row 9 must come here"},
        {"Train", "1", "CostPropsIDs", "101", "Train.csv, row 1: CostPropsIDs names item 101"},
        {"GuideTask", "4", "Type", "1802", "GuideTask.csv, row 4: Type 1802 does not work"},
        {"GuideTask", "2", "CompleteNumber", "99", "GuideTask.csv, row 2: building 8 has no level 99"},
        {"DailyTaskReward", "1", "PointNumber", "1;2;500", "row 1: PointNumber is 500"},
        {"Guide", "fight", "RequireStage", "1001", "Guide.csv, row fight: is in the opening group"},
        {"Guide", "shoot", "Index", "3", "Guide.csv, row shoot: Index must be 2"},
        {"Shop", "101", "propId", "2102", "Shop.csv, row 101: the tutorial buys the first offer"},
    };
    ExpectReported(kSlips);
}

TEST_F(ContentCheckTest, SurvivesAndReportsAnyEmptiedTable) {
    // The game does without these; the rest it cannot.
    constexpr std::string_view kOptional[] = {"Prize.csv",          "Tips.csv",           "BuildingTip.csv",
                                              "AuctionCardTip.csv", "AdsCountReward.csv", "Achievement.csv",
                                              "MatingSpecial.csv",  "ComboCock.csv"};
    for (TableBase* table : StaticDataInterface::All()) {
        const std::string_view file = table->GetFileName();
        const std::string_view name = file.substr(0, file.find('.'));
        // Empties the loaded table but not the text in the assets, from which it is filled again
        // below, before the next table has its turn.
        table->DeInit();
        // Works in both directions: an optional table must pass when empty, and any other must be
        // reported.
        EXPECT_EQ(CheckContent().empty(), std::ranges::count(kOptional, file) > 0) << file;
        Replace(name, Assets::Read(AssetKind::Text, fmt::format("CSV/{}", name)).value());
    }
}

TEST_F(ContentCheckTest, ReportsMissingAssetsAndOnlyThose) {
    constexpr Slip kSlips[] = {
        {"Cock", "1501", "Model", "dodo", "Cock.csv, row 1501: Prefab/Cock/dodo is missing"},
        {"Talent", "LiZhua", "IsCard", "1", "row LiZhua: Data/Buff/Card/Buff_LiZhua is missing"},
        {"Props", "101", "Icon", "sling_1", "Props.csv, row 101: the picture Res/Props/sling_1_3 is missing"},
    };
    ExpectReported(kSlips, CheckContentAssets);
    // The tables are sound again by now. Other asset problems are tolerated here, but none may be
    // blamed on Props.csv.
    for (const std::string& problem : CheckContentAssets()) EXPECT_FALSE(problem.starts_with("Props.csv")) << problem;
}

}  // namespace
}  // namespace gf
