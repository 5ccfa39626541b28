/*
 * Pins down the results of the small helpers for parsing, dates, digests, random draws, ids,
 * angles, geometry, names and the multimap, mostly at their edges. Each test stands alone, but
 * some replace shared state first: the wall clock through Time, or the draws of Random::Game()
 * through a script. That makes results which depend on time or chance repeatable.
 */
#include "framework/util/Utils.h"

#include <set>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/FrameworkTest.h"
#include "framework/util/ExpressionHelper.h"
#include "framework/util/Geometry.h"
#include "framework/util/IdGenerater.h"
#include "framework/util/MathHelper.h"
#include "framework/util/MultiMap.h"
#include "framework/util/Reflection.h"

namespace gf {
namespace {

using UtilsTest = FrameworkTest;

TEST_F(UtilsTest, NumbersAndListsAreReadLeniently) {
    // Text that is not wholly a number gives 0, and fractions are cut towards zero. 16777217 is
    // 2^24 + 1, which a float cannot hold, so it comes back as 16777216; a number too large for an
    // int gives 0.
    const std::pair<const char*, int> cases[] = {{"", 0},
                                                 {"abc", 0},
                                                 {"1e3", 0},
                                                 {" 7", 0},
                                                 {"+", 0},
                                                 {"1.2.3", 0},
                                                 {"+-1", 0},
                                                 {"+7", 7},
                                                 {"2.9", 2},
                                                 {"-2.9", -2},
                                                 {".5", 0},
                                                 {"5.", 5},
                                                 {"16777217", 16'777'216},
                                                 {"99999999999", 0}};
    for (const auto& [text, number] : cases) EXPECT_EQ(Utils::IntParseByString(text), number) << text;
    EXPECT_EQ(Utils::FloatParseByString("-.25"), -0.25f);
    // This is 2^53 + 1, which a double would round, so the long version has to keep whole numbers
    // exact.
    EXPECT_EQ(Utils::LongParseByString("9007199254740993"), 9'007'199'254'740'993);

    std::vector<int> list{9};
    for (const char* cell : {"", "1;;2;"}) Utils::ParseStrings(cell, list, ';');
    // Parsed values are appended after the 9. The empty cell adds nothing, but empty pieces inside
    // a cell count as 0, the one after the last separator included.
    EXPECT_EQ(list, (std::vector{9, 1, 0, 2, 0}));
}

TEST_F(UtilsTest, DaysChangeAtMidnightInTheGamesZone) {
    const int64_t midnight = Utils::DateTimeToTimestamp({2021, 1, 2}, 8);
    EXPECT_EQ(Utils::TimestampToUtcDateTime(midnight).ToString(), "2021-01-01 16:00:00");
    EXPECT_EQ(Utils::TimestampToDateTime(midnight, 8).DayOfWeek(), 6);
    // Timestamps are in milliseconds, and the interval counts midnights passed, not spans of 24
    // hours: one millisecond across midnight is a day, while 23 hours after it are none.
    EXPECT_EQ(Utils::GetLocalDaysInterval(midnight, midnight - 1), 1);
    EXPECT_EQ(Utils::GetLocalDaysInterval(midnight - 1, midnight), -1);
    EXPECT_EQ(Utils::GetLocalDaysInterval(midnight + 23 * 3'600'000, midnight), 0);
    // The millisecond before the epoch belongs to the day before; a division that rounds towards
    // zero would put both into day 0.
    EXPECT_EQ(Utils::GetUtcDaysInterval(0, -1), 1);
    EXPECT_THROW(DateTime(2021, 2, 29), std::out_of_range);
    // 257 would turn into 1 if it were narrowed to eight bits before the range check.
    EXPECT_THROW(DateTime(2021, 257, 1), std::out_of_range);
}

TEST_F(UtilsTest, CountdownsAndDigests) {
    EXPECT_EQ(Utils::GetTime(6015), "100:15");
    EXPECT_EQ(Utils::GetTimeHMS(3725), "01:02:05");
    EXPECT_EQ(Utils::GetTimeHMS(-5), "00:00:00");
    EXPECT_EQ(Utils::MD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // A character outside ASCII is digested as a single question mark, however many bytes it has
    // in UTF-8.
    EXPECT_EQ(Utils::MD5("a鸡"), Utils::MD5("a?"));
}

TEST_F(UtilsTest, WeightedDrawsIncludeTheSum) {
    const std::vector weights{0, 2, 0, 3};
    std::string items, indices;
    for (const double draw : {0, 1, 2, 3, 4, 5}) {
        // Two equal draws are scripted, one for each of the calls below.
        Random::Game().Script({draw, draw});
        items += RandomHelper::RandomItemByWeights(std::vector{'A', 'B', 'C', 'D'}, weights);
        indices += std::to_string(RandomHelper::RandomWeightsIndex(weights));
    }
    // The first entry whose running sum reaches the draw wins; the sums are 0, 2, 2, 5, so a draw
    // of 2 still gives B and 3 gives D. A draw of 0 picks the weightless A here, whereas the index
    // version passes over it to 1.
    EXPECT_EQ(items, "ABBDDD");
    EXPECT_EQ(indices, "111333");
    EXPECT_EQ(RandomHelper::RandomItemByWeights(std::vector{1, 2, 3}, {1, 1}), 0);
    EXPECT_EQ(RandomHelper::RandomItem(std::vector<const int*>()), nullptr);
}

TEST_F(UtilsTest, ShufflesDifferWithinAMillisecondAndLeaveTheRulesDrawsAlone) {
    // With the clock standing still, a generator seeded anew from the time would repeat one order.
    Time::SetWallClock([] { return 0; });
    Random::Game().Script({1});
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i) orders.insert(RandomHelper::RandomSortList(std::vector{1, 2, 3}));
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_NE(Utils::RandomString(16), Utils::RandomString(16));
    const std::vector<int> indices = RandomData::RandomNum(7, 3, false);
    EXPECT_EQ(std::multiset(indices.begin(), indices.end()), (std::multiset{0, 1, 2}));
    // The scripted draw is still there, so none of the helpers above took from the game's own
    // generator.
    EXPECT_EQ(Random::Game().ScriptedDrawsLeft(), 1u);
}

TEST_F(UtilsTest, IdsNeverRepeatWhenTheClockStepsBackOrASecondIsFull) {
    int64_t second = 2'000'000'000;
    Time::SetWallClock([&] { return second * 1000; });
    const int64_t first = IdGenerater::GenerateId();
    EXPECT_LT(first, 0);
    // The time field holds the seconds modulo 2^30: 2000000000 - 1073741824 = 926258176. Ids can
    // be negative, so the sign must not be read as a failure.
    EXPECT_EQ(IdStruct(first).ToString(), "process: 0, time: 926258176, value: 1");

    std::set<int64_t> ids{first};
    // Steps the clock forward, back, forward with more ids than one second can number, and forward
    // again. With the first id that makes 1 + 10 + 10 + 70000 + 10 = 70031, none of them twice.
    for (const auto& [step, count] : {std::pair{1, 10}, {-1, 10}, {1, 70'000}, {1, 10}}) {
        second += step;
        for (int i = 0; i < count; ++i) ids.insert(IdGenerater::GenerateId());
    }
    EXPECT_EQ(ids.size(), 70'031u);
    EXPECT_TRUE(Logged("id is not enough! value: 65535"));
}

TEST_F(UtilsTest, AnglesTurnCounterClockwiseFromUp) {
    const std::pair<Vec3, float> cases[] = {
        {{0, 0, 5}, 0}, {{0, 1, 0}, 0}, {{-2, 0, 0}, 90}, {{0, -1, 0}, 180}, {{1, 1, 0}, 315}};
    for (const auto& [direction, angle] : cases)
        EXPECT_NEAR(MathHelper::GetRotationByDirection(direction), angle, 1e-3f);
    EXPECT_EQ(MathHelper::FixAngle(-750), 330);
    // Adding 360 to so small a negative float rounds to 360 itself, which is outside the range.
    EXPECT_LT(MathHelper::FixAngle(-1e-6f), 360);
    EXPECT_EQ(MathHelper::CompareNumber(10, 5, 7), 10);
}

TEST_F(UtilsTest, LinesAndSegments) {
    EXPECT_EQ(EngineHelper::GetIntersection({0, 0}, {1, 1}, {3, 0}, {4, -1}, false), Vec2(1.5f, 1.5f));
    // The lines meet at (1.5, 1.5), beyond the ends of both segments, so with the last argument
    // true there is no crossing. Parallel lines give the same Vec2().
    EXPECT_EQ(EngineHelper::GetIntersection({0, 0}, {1, 1}, {3, 0}, {4, -1}, true), Vec2());
    EXPECT_EQ(EngineHelper::GetIntersection({1, 0}, {1, 4}, {0, 2}, {3, 2}, true), Vec2(1, 2));
    EXPECT_EQ(EngineHelper::GetIntersection({0, 0}, {1, 1}, {0, 1}, {1, 2}, false), Vec2());
    EXPECT_NEAR(EngineHelper::PointToLine({0, 0}, {4, 0}, {2, 3}), 3, 1e-5);
    // The nearest point is the end at the origin, 5 away; the endless line would be only 4 away.
    EXPECT_EQ(EngineHelper::PointToLine({0, 0}, {4, 0}, {-3, 4}), 5);
    for (float t = 0; t < 1; t += 0.01f)
        EXPECT_NEAR(EngineHelper::PointToLine({0, 0}, {3, 7}, Vec2(3, 7) * t), 0, 0.01);
}

enum class Side { Left = 5, Nowhere = -1, Right = 2 };
GF_ENUM(Side, Left, Nowhere, Right);

struct Perch {
    void Describe(Fields& fields) { GF_FIELDS(fields, height); }
    int height = 3;
};

TEST_F(UtilsTest, NamesReachMembersEnumeratorsAndArithmetic) {
    Perch perch;
    EXPECT_TRUE(Utils::SetProperty(perch, "height", 4));
    EXPECT_EQ(Utils::GetProperty(perch, "height", -1), 4);
    // The type must match exactly: an int member is not widened to int64_t, and the fallback comes
    // back.
    EXPECT_EQ(Utils::GetProperty<int64_t>(perch, "height", -1), -1);
    EXPECT_FALSE(Utils::SetProperty(perch, "width", 4));
    // Enumerators are indexed by their values taken as unsigned, not as declared: 2, 5, then -1 as
    // the largest. So -1 has index 2, and 3, which is no enumerator, gives -1.
    EXPECT_EQ(EnumHelper::EnumIndex<Side>(-1), 2);
    EXPECT_EQ(EnumHelper::EnumIndex<Side>(3), -1);
    EXPECT_EQ(EnumHelper::FromString<Side>("Right"), Side::Right);
    // Names are matched with their case; a miss gives the value 0, which none of the enumerators
    // has.
    EXPECT_EQ(EnumHelper::FromString<Side>("right"), Side{});
    EXPECT_EQ(ExpressionHelper::TryEvaluate("2 + 3 * 4"), 14);
    EXPECT_FALSE(ExpressionHelper::TryEvaluate("2 +"));
}

TEST_F(UtilsTest, AMultiMapKeyLivesAsLongAsItsValues) {
    MultiMap<int, char> map;
    map.Add(2, 'z');
    map.Add(1, 'x');
    EXPECT_TRUE(map.Remove(1));
    map.Add(3, 'y');
    EXPECT_EQ(map.GetAll(3), std::vector{'y'});
    EXPECT_FALSE(map.Remove(2, 'x'));
    EXPECT_TRUE(map.Remove(2, 'z'));
    // Taking the last value of key 2 removed the key too, so 3 is now the first.
    EXPECT_EQ(map.FirstKey(), 3);
}

}  // namespace
}  // namespace gf
