/*
 * Checks how table text becomes rows: the number parser, the line and column handling of the CSV
 * reader, the errors that name the faulty cell, and the load of all shipped tables at start-up.
 * Most tests pass hand-written text to LoadText, laid out as a notes line, the column names, a
 * types line and then the rows. Some faults throw a TableError, others are only printed or logged,
 * and the tests tell these apart.
 */
#include "engine/assets/Assets.h"
#include "engine/data/Fields.h"
#include "framework/core/ResourceManager.h"
#include "tables/TablesTest.h"
#include "tables/frame/StrictNumber.h"
#include "tables/frame/TableError.h"

namespace gf {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Loading = TablesTest;

TEST(StrictNumber, TakesBlanksAndOneSignButNothingElse) {
    EXPECT_EQ(ParseStrictNumber<int>(" +7\t"), 7);
    EXPECT_EQ(ParseStrictNumber<int>("-2147483648"), -2147483648);
    // This is 2^53 + 1, which a double cannot hold, so a parser that went through floating point
    // would fail here.
    EXPECT_EQ(ParseStrictNumber<std::int64_t>("9007199254740993"), 9007199254740993);
    EXPECT_EQ(ParseStrictNumber<float>("-1.5E+2 "), -150.0f);
    for (const char* bad : {"", " ", "7.0", "1 2", "+-3", "+", "0x10", "1e2", "2147483648"}) {
        EXPECT_FALSE(ParseStrictNumber<int>(bad)) << bad;
    }
    for (const char* bad : {"inf", "nan", "nan(1)", "1e", "1.2.3", ".", "1e99", "1f"}) {
        EXPECT_FALSE(ParseStrictNumber<float>(bad)) << bad;
    }
}

// Blank lines are skipped and a lone carriage return ends a line. The row for b has four cells
// under five columns, so it is dropped with one message on standard output. The row of commas has
// the right number of cells and is kept, with ID 0.
TEST_F(Loading, KeepsWellFormedLinesVerbatimAndInOrder) {
    testing::internal::CaptureStdout();
    Tables::Tips.LoadText(
        "\n\xEF\xBB\xBFnotes\r\nDes,,ID,Tittle,\rtypes\n\n \"a\" ,comment,9,t,\nb,,3,t\n,,,,\nc,,9,t,");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "load csv file error\n");

    ASSERT_EQ(Tables::Tips.GetCount(), 3);
    EXPECT_EQ(Tables::Tips.mDatas[1].ID, 0);
    const auto tips = Tables::Tips.GetTips(9);
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[0]->Des, " \"a\" ");
    EXPECT_EQ(tips[1]->Des, "c");
}

// A repeated or absent column raises no error while there is no row to read. The lookup is checked
// as well as the count, since an index left over from the earlier row would still find level 1.
TEST_F(Loading, TextWithoutRowsEmptiesTheTable) {
    for (const char* text : {"", "notes\nID,ID", "notes\nLevel\ntypes"}) {
        Tables::CockLevel.SetRows({{1, 10}});
        Tables::CockLevel.LoadText(text);
        EXPECT_EQ(Tables::CockLevel.GetCount(), 0) << text;
        EXPECT_EQ(Tables::CockLevel.GetCockLevel(1), nullptr) << text;
    }
}

TEST_F(Loading, ErrorsNameTableLineAndColumnAndKeepEarlierRows) {
    const struct {
        const char* text;
        const char* message;
        int rowsKept;
    } cases[] = {
        {"notes\n", "CockLevel.csv 缺少列名行", 0},
        {"n\nLevel,Exp,Exp\nt\n1,2,3", "CockLevel.csv 第 4 行 Exp 列：列名重复", 0},
        {"n\n Level,Exp\nt\n1,2", "CockLevel.csv 第 4 行 Level 列：缺少这一列", 0},
        {"n\r\nLevel,Exp\r\nt\r\n1,2\r\n\r\n2,7.0\r\n3,4", "CockLevel.csv 第 6 行 Exp 列：“7.0”", 1},
        {"n\nLevel,Exp\nt\n1,5000000000\n5000000000,1", "CockLevel.csv 第 5 行 Level 列：“5000000000”", 1},
        {"n\nLevel,Exp\nt\n1,2\n2,3\n1,4", "CockLevel.csv 第 6 行 Level 列：唯一标识重复：1", 2},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { Tables::CockLevel.LoadText(c.text); }, ThrowsMessage<TableError>(HasSubstr(c.message)));
        EXPECT_EQ(Tables::CockLevel.GetCount(), c.rowsKept) << c.text;
    }
}

// Unlike CockLevel, this table logs a repeated key and goes on. Empty cells in number columns are
// accepted.
TEST_F(Loading, DailyRewardsKeepTheFirstOfEqualLevels) {
    Tables::DailyTaskReward.LoadText(
        "n\nAccountLevel,PointNumber,Gold,Diamond,PropsIds,PropsNumber,PhysicalePower\nt\n5,,10,,,,\n5,,20,,,,\n6,,30,,"
        ",,");
    EXPECT_EQ(Tables::DailyTaskReward.GetDailyTaskReward(5)->Gold, 10);
    EXPECT_EQ(Tables::DailyTaskReward.GetDailyTaskReward(6)->Gold, 30);
    EXPECT_TRUE(Logged("唯一标识重复：5"));
}

TEST_F(Loading, ShippedTablesLoadWithNoLineDropped) {
    // Dropped lines are reported on standard output alone, so it has to be captured to notice
    // them.
    testing::internal::CaptureStdout();
    Tables::Init();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(Logged("加载文本失败"));
    EXPECT_GT(Tables::ComboCock.GetCount(), 0);
}

TEST_F(Loading, StartUpStopsAtTheFaultyTable) {
    const std::string shipped = Assets::Read(AssetKind::Text, "CSV/Skill").value();
    // Resetting ResourceManager makes the next load fetch the replaced text instead of one it
    // already holds.
    const auto replaceSkills = [](const std::string& text) {
        Assets::AddText(AssetKind::Text, "CSV/Skill", text);
        ResourceManager::Instance() = {};
    };
    replaceSkills("notes\nID\ntypes\nA");
    EXPECT_THAT(Tables::Init, ThrowsMessage<TableError>(HasSubstr("Skill.csv")));
    // Puts the shipped text back for the tests that follow. The check above is an EXPECT, so this
    // runs even if it fails.
    replaceSkills(shipped);

    EXPECT_GT(Tables::SignIn.GetCount(), 0);
    // Tables load in sequence: SignIn was filled before the error, BuildingTip had not been
    // reached.
    EXPECT_EQ(Tables::BuildingTip.GetCount(), 0);
    EXPECT_FALSE(Logged("Common Static Data Init"));
}

TEST(CSVReader, OnlyTheWordTrueIsAFlag) {
    CSVReader reader("Flags.csv");
    reader.LoadCSVFile("n\nFlag,\nt\nTRUE,\ntrue,\n1,\nyes,\n,");
    for (int i = 0; i < reader.GetRowCount(); ++i) {
        // Starts as the opposite of the expected value, so a read that leaves the field alone
        // fails. The variable's name is also the column's name.
        bool Flag = i >= 2;
        reader.GetRow(i).ReadFields([&](Fields& fields) { GF_FIELDS(fields, Flag); });
        EXPECT_EQ(Flag, i < 2) << i;
    }
}

// Setting names are case-sensitive, so "list" is absent and gives 0. A closing semicolon yields an
// empty last text, which the string array keeps and the int array refuses.
TEST_F(Loading, SettingsAreStrictWhenReadButAbsentOnesAreZero) {
    StaticConfig& config = Tables::Configs;
    config.SetRows({{"List", "1; 2;3"}, {"Trailing", "1;2;"}, {"Half", "0.5"}, {"Big", "5000000000"}});

    EXPECT_EQ(config.GetIntDataById("list"), 0);
    EXPECT_EQ(config.GetIntArrayDataById("Absent"), Ids{});
    EXPECT_EQ(config.GetIntArrayDataById("List"), (Ids{1, 2, 3}));
    EXPECT_EQ(config.GetFloatDataById("Half"), 0.5f);
    EXPECT_EQ(config.GetLongDataById("Big"), 5000000000);
    EXPECT_THAT(config.GetStringArrayDataById("Trailing"), testing::ElementsAre("1", "2", ""));
    EXPECT_THROW(config.GetIntArrayDataById("Trailing"), TableError);
    EXPECT_THAT([&] { config.GetIntDataById("Half"); }, ThrowsMessage<TableError>(HasSubstr("Half")));
}

}  // namespace
}  // namespace gf
