/*
 * Checks the nickname tables for completeness and drawable letters, then the order in which
 * GetRandomNickname draws from them, with the random numbers scripted.
 */
#include "names/NicknameUtil.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/render/Fonts.h"
#include "support/EngineTest.h"

namespace gf {
namespace {

using NicknameUtilTest = EngineTest;

TEST_F(NicknameUtilTest, EveryPartIsThere) {
    EXPECT_EQ(NicknameUtil::FIRST_NiCK_NAME().size(), 872u);
    EXPECT_EQ(NicknameUtil::MAN_SECOND_NiCK_NAME().size(), 1124u);
    EXPECT_EQ(NicknameUtil::WOMAN_SECOND_NiCK_NAME().size(), 1093u);
}

TEST_F(NicknameUtilTest, TheFontsHaveEveryLetter) {
    // Proves that HasGlyph can say no; otherwise the loop below would pass with a check that
    // accepts everything.
    ASSERT_FALSE(Fonts::HasGlyph(U'\U0001F413'));
    for (const auto table :
         {NicknameUtil::FIRST_NiCK_NAME, NicknameUtil::MAN_SECOND_NiCK_NAME, NicknameUtil::WOMAN_SECOND_NiCK_NAME}) {
        for (const std::string& part : table())
            EXPECT_TRUE(std::ranges::all_of(Strings::Decode(part), Fonts::HasGlyph)) << part;
    }
}

TEST_F(NicknameUtilTest, DrawsTheFirstPartAndThenTheSecondByGender) {
    // Each name takes two numbers, first part before second. 871 and 1092 are the last indices of
    // tables with 872 and 1093 entries.
    Random::Game().Script({3, 258, 871, 1092, 0, 0});
    EXPECT_EQ(NicknameUtil::GetRandomNickname(0), "慕容弦之\u3000");
    EXPECT_EQ(NicknameUtil::GetRandomNickname(1), "醉声醉梦");
    EXPECT_EQ(NicknameUtil::GetRandomNickname(-1), "墨潇潇");
}

}  // namespace
}  // namespace gf
