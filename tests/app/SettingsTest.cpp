#include "app/Settings.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/TemporaryFolder.h"

namespace gf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SettingsTest : public ::testing::Test {
protected:
    // Writes the file and reads it.
    std::vector<std::string> Read(const std::string& text, const std::set<std::string>& given = {}) {
        std::ofstream(File(), std::ios::binary) << text;
        return settings.Read(File(), given);
    }
    std::string File() const { return mFolder.Path() + "/settings.toml"; }

    Settings settings;

private:
    const TemporaryFolder mFolder;
};

TEST_F(SettingsTest, ValuesAreReadWithOrWithoutAByteOrderMark) {
    EXPECT_THAT(Read("\xEF\xBB\xBF"
                     "server = \"https://game.example.org/\"\n"
                     "# a comment\n\n"
                     "time-server = [\"ntp1.example.org\", 'ntp2.example.org:123', \"[::1]:9\"]  # two\n"
                     "community-key = \"a \\\"b\\\"\"\r\n"),
                IsEmpty());
    EXPECT_EQ(settings.serverAddress, "https://game.example.org/");
    EXPECT_THAT(settings.timeServers, ElementsAre("ntp1.example.org", "ntp2.example.org:123", "[::1]:9"));
    EXPECT_EQ(settings.community.groupKey, "a \"b\"");
}

TEST_F(SettingsTest, TheCommandLineWinsOverTheFile) {
    settings.serverAddress = "http://given";
    EXPECT_THAT(Read("server = \"http://file\"\nios-ad-id = \"x\"\n", {"server"}), IsEmpty());
    EXPECT_EQ(settings.serverAddress, "http://given");
    EXPECT_EQ(settings.iosAdId, "x");
}

TEST_F(SettingsTest, UnknownKeysAndMalformedLinesAreWarnedAbout) {
    const auto warnings = Read(
        "sever = \"http://a\"\njust words\nserver = \"http://a\" trailing\nkey = \xff\n"
        "ios-ad-id = \"unclosed\n");
    EXPECT_THAT(warnings, ElementsAre(File() + ":1: sever: not a setting; ignored",
                                      File() + ":2: not a line of the form name = \"value\"; ignored",
                                      File() + ":3: not a line of the form name = \"value\"; ignored",
                                      File() + ":4: not a line of the form name = \"value\"; ignored",
                                      File() + ":5: not a line of the form name = \"value\"; ignored"));
    EXPECT_EQ(settings.serverAddress, "");
}

TEST_F(SettingsTest, ABadValueOrARepeatedKeyIsRefusedWithItsFileLineAndKey) {
    const struct {
        const char* text;
        const char* refusal;
    } cases[] = {
        {"server = 5", ":1: server: \"5\" is not an http:// or https:// address with a host"},
        {"\n\nserver = \"ftp://host\"", ":3: server: \"ftp://host\" is not an http:// or https:// address with a host"},
        {"server = \"https://\"", ":1: server: \"https://\" is not an http:// or https:// address with a host"},
        {"server = \"http://h:0/\"", ":1: server: \"http://h:0/\" is not an http:// or https:// address with a host"},
        {"time-server = [\"ntp.org\", \"h:99999\"]",
         ":1: time-server: \"h:99999\" is not a host with an optional :port"},
        {"time-server = \"udp://h\"", ":1: time-server: \"udp://h\" is not a host with an optional :port"},
        {"server = [\"http://a\"]", ":1: server: takes one text, not a list"},
        {"ios-ad-id = \"a\"\nios-ad-id = \"b\"", ":2: ios-ad-id: given again, after line 1"},
    };
    for (const auto& bad : cases) {
        try {
            Read(bad.text);
            ADD_FAILURE() << bad.text;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), File() + bad.refusal);
        }
    }
}

TEST_F(SettingsTest, AMissingFileHoldsNoSettings) {
    EXPECT_THAT(settings.Read(File() + ".absent", {}), IsEmpty());
    EXPECT_EQ(Settings::Refusal("server", ""), "");
    EXPECT_EQ(Settings::Refusal("server", "http://127.0.0.1:8080/api?x#y"), "");
}

}  // namespace
}  // namespace gf
