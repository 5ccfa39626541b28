/*
 * Checks the key-value bag that carries parameters into a dialog: values go in as plain C++
 * objects and come out as whatever type the reader asks for, as long as that type can hold them.
 * An entry that is absent or null gives the default, while one of an unfitting type throws.
 * Callbacks follow the same path, and can be bound to the life of the object that passed them.
 */
#include "framework/dialogs/DialogParams.h"

#include <gmock/gmock.h>

#include "engine/core/Object.h"

namespace gf {
namespace {

enum class Colour { Red, Green };
enum class Shape { Round };

TEST(DialogParams, ReadsValuesAsAnyTypeThatHoldsThem) {
    int record = 0;
    // Odd and far beyond 2^53, so a detour through double would change its last digits.
    const int64_t uid = -7'687'000'000'000'000'001;
    const DialogParams params{
        {"index", 3},      {"uid", uid}, {"tittle", "喂养"}, {"colour", Colour::Green}, {"record", &record},
        {"none", nullptr}, {"zero", 0},  {"open", true},     {"ids", std::vector{1, 2}}};
    EXPECT_EQ(params.Get<int64_t>("index"), 3);
    EXPECT_EQ(params.Get<float>("index"), 3.0f);
    EXPECT_EQ(params.Get<int64_t>("uid"), uid);
    EXPECT_EQ(params.Get<std::string>("tittle"), "喂养");
    EXPECT_EQ(params.Get<Colour>("colour"), Colour::Green);
    EXPECT_EQ(params.Get<int>("colour"), 1);
    EXPECT_EQ(params.Get<const int*>("record"), &record);
    // A stored 0 counts as present and beats the default 5; the null under "none" below does not.
    EXPECT_EQ(params.Get("zero", 5), 0);
    EXPECT_TRUE(params.Get<bool>("open"));
    EXPECT_EQ(params.Get<std::vector<int>>("ids").size(), 2u);
    EXPECT_EQ(params.Get("none", 5), 5);
    EXPECT_EQ(params.Get<std::string>("absent"), "");
}

TEST(DialogParams, TwoTextsMakeOneEntry) {
    const auto read = [](const DialogParams& params) { return params.Get<std::string>("tittle"); };
    // The inner braces hold two char pointers, which C++ could also take as an iterator pair for
    // one string.
    EXPECT_EQ(read({{"tittle", "商店"}}), "商店");
}

TEST(DialogParams, LambdasBecomeCallbacks) {
    std::string heard;
    const DialogParams params{{"named", [&](const std::string& name) { heard += name; }},
                              {"deaf", [&] { heard += "!"; }},
                              {"unset", std::function<void()>()}};
    params.Get<std::function<void(std::string)>>("named")("a");
    params.Get<std::function<void(const std::string&)>>("named")("b");
    params.Get<std::function<void(int)>>("deaf")(1);
    EXPECT_EQ(heard, "ab!");
    EXPECT_FALSE(params.Get<std::function<void(int)>>("unset"));
}

TEST(DialogParams, ACallbackCanBeTiedToItsOpener) {
    auto opener = std::make_unique<Object>();
    int sum = 0;
    const DialogParams params{{"callBack", WhileAlive(opener.get(), [&](int index) { sum += index; })}};
    const auto callBack = params.Get<std::function<void(int)>>("callBack");
    callBack(1);
    opener.reset();
    // The copy read out earlier outlives the opener, yet adds nothing: the sum stays 1 instead of
    // reaching 3.
    callBack(2);
    EXPECT_EQ(sum, 1);
}

TEST(DialogParams, AWrongTypeThrowsNamingTheKey) {
    const DialogParams params{{"cockUID", int64_t{1} << 40}, {"colour", Colour::Red}, {"callBack", [](int) {}}};
    EXPECT_THAT([&] { params.Get<std::string>("cockUID"); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("cockUID")));
    // 2^40 does not fit an int; cut to its low 32 bits it would pass for 0.
    EXPECT_THROW(params.Get<int>("cockUID"), std::invalid_argument);
    EXPECT_THROW(params.Get<Shape>("colour"), std::invalid_argument);
    EXPECT_THROW(params.Get<std::function<void(int64_t)>>("callBack"), std::invalid_argument);
}

}  // namespace
}  // namespace gf
