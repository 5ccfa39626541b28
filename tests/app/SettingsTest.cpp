/*
 * Tests how Settings reads its TOML file and which addresses it accepts. The fixture writes a text
 * to a file in a temporary folder and passes it to Settings::Read. Accepted texts are judged by
 * the returned warnings and the fields, and refused ones by the message of the exception. Most
 * refusals stand in tables of a text and its expected message, which begins with the file's path.
 */
#include "app/Settings.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/TemporaryFolder.h"

namespace gf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// GoogleTest builds a new fixture for each test, so settings and folder start fresh there. The
// cases of one table share both.
class SettingsTest : public ::testing::Test {
protected:
    // Writes the file and reads it.
    std::vector<std::string> Read(const std::string& text, const std::set<std::string>& given = {}) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before Read opens it. Binary mode keeps the byte order mark and line ends as
        // written, and opening cuts off what an earlier case wrote.
        std::ofstream(File(), std::ios::binary) << text;
        return settings.Read(File(), given);
    }
    std::string File() const { return mFolder.Path() + "/settings.toml"; }
    // The message that reading `path` is refused with; empty when it is not.
    std::string RefusalOf(const std::string& path) {
        try {
            settings.Read(path, {});
        } catch (const std::runtime_error& error) {
            // Another type of exception is not caught here and fails the test.
            return error.what();
        }
        return {};
    }
    std::string RefusalOfText(const std::string& text) {
        std::ofstream(File(), std::ios::binary) << text;
        return RefusalOf(File());
    }

    Settings settings;

private:
    const TemporaryFolder mFolder;
};

TEST_F(SettingsTest, ValuesAreReadAsTomlWithOrWithoutAByteOrderMark) {
    // One text covers a list over several lines with a comment and a trailing comma, a line that
    // ends in \r\n, and two kinds of quotes. The test without a mark is left to the other texts,
    // which have none.
    EXPECT_THAT(Read("\xEF\xBB\xBF"
                     "server = \"https://game.example.org/\"\n"
                     "# a comment\n\n"
                     "time-server = [\n"
                     "  \"ntp1.example.org\",  # the nearest\n"
                     "  'ntp2.example.org:123',\n"
                     "  \"[::1]:9\",\n"
                     "]\n"
                     "community-key = \"a \\\"b\\\" \\u0041\"\r\n"
                     "community-number = '''C:\\x'''\n"),
                IsEmpty());
    EXPECT_EQ(settings.serverAddress, "https://game.example.org/");
    EXPECT_THAT(settings.timeServers, ElementsAre("ntp1.example.org", "ntp2.example.org:123", "[::1]:9"));
    EXPECT_EQ(settings.community.groupKey, "a \"b\" A");
    // Triple single quotes keep the backslash as it stands.
    EXPECT_EQ(settings.community.groupNumber, "C:\\x");
}

TEST_F(SettingsTest, AnEmptyListOfTimeServersIsNone) {
    // Filled beforehand, so that the test tells a list that was emptied from one that was never
    // touched.
    settings.timeServers = {"ntp.org"};
    EXPECT_THAT(Read("time-server = []\n"), IsEmpty());
    EXPECT_THAT(settings.timeServers, IsEmpty());
}

TEST_F(SettingsTest, TheCommandLineWinsOverTheFile) {
    settings.serverAddress = "http://given";
    // The set names the keys already given on the command line. The file's server is passed over
    // without a warning, while ios-ad-id, which is not in the set, is taken.
    EXPECT_THAT(Read("server = \"http://file\"\nios-ad-id = \"x\"\n", {"server"}), IsEmpty());
    EXPECT_EQ(settings.serverAddress, "http://given");
    EXPECT_EQ(settings.iosAdId, "x");
}

TEST_F(SettingsTest, UnknownKeysAndKeysUnderATableAreWarnedAboutAndSkipped) {
    const auto warnings = Read(
        "sever = \"http://a\"\n"
        "ios-ad-id = \"top\"\n"
        "[extra]\n"
        "server = \"http://b\"\n"
        "ios-ad-id = \"inner\"\n");
    EXPECT_THAT(warnings, ElementsAre(File() + ":1: sever: not a setting; ignored",
                                      File() + ":4: extra.server: not a setting; ignored",
                                      File() + ":5: extra.ios-ad-id: not a setting; ignored"));
    EXPECT_EQ(settings.serverAddress, "");
    // The inner key has the same last name as a real setting and must not replace the top one.
    EXPECT_EQ(settings.iosAdId, "top");
}

TEST_F(SettingsTest, ABadValueIsRefusedWithItsFileLineAndKey) {
    const struct {
        const char* text;
        const char* refusal;
    } cases[] = {
        {"server = 5", ":1: server: takes a text in quotes"},
        {"time-server = 5", ":1: time-server: takes a text in quotes, or a list of them"},
        {"time-server = [\"a\", 5]", ":1: time-server: takes a text in quotes, or a list of them"},
        {"server = [\"http://a\"]", ":1: server: takes one text, not a list"},
        {"\n\nserver = \"ftp://host\"", ":3: server: \"ftp://host\" is not an http:// or https:// address with a host"},
        {"server = \"https://\"", ":1: server: \"https://\" is not an http:// or https:// address with a host"},
        {"server = \"http://h:0/\"", ":1: server: \"http://h:0/\" is not an http:// or https:// address with a host"},
        {"server = \"http://[zz]/\"", ":1: server: \"http://[zz]/\" is not an http:// or https:// address with a host"},
        {"server = \"http://[hello world]/\"",
         ":1: server: \"http://[hello world]/\" is not an http:// or https:// address with a host"},
        {"server = \"http://-/\"", ":1: server: \"http://-/\" is not an http:// or https:// address with a host"},
        {"server = \"http://.../\"", ":1: server: \"http://.../\" is not an http:// or https:// address with a host"},
        {"time-server = [\n  \"ntp.org\",\n  \"h:99999\",\n]",
         ":3: time-server: \"h:99999\" is not a host with an optional :port"},
        {"time-server = \"udp://h\"", ":1: time-server: \"udp://h\" is not a host with an optional :port"},
        {"time-server = \"a..b\"", ":1: time-server: \"a..b\" is not a host with an optional :port"},
        {"time-server = \"ntp.org/x\"", ":1: time-server: \"ntp.org/x\" is not a host with an optional :port"},
        {"time-server = \"u@ntp.org\"", ":1: time-server: \"u@ntp.org\" is not a host with an optional :port"},
        {"time-server = \"[::1\"", ":1: time-server: \"[::1\" is not a host with an optional :port"},
        {"community-key = \"a\\u0000b\"", ":1: community-key: holds a control character"},
        {"server = \"http://a\\nb\"", ":1: server: holds a control character"},
    };
    for (const auto& bad : cases) {
        // The text is printed with a failure to tell which case it was, and the remaining cases
        // still run.
        EXPECT_EQ(RefusalOfText(bad.text), File() + bad.refusal) << bad.text;
    }
}

// What is no TOML cannot be skipped line by line: a configured server would silently go unused.
TEST_F(SettingsTest, TextThatIsNoTomlIsRefusedWithItsLine) {
    // The text is a std::string because one case holds a zero byte, at which a plain C string
    // would end. Its length of 17 counts that byte and both quotes. Three other cases hold bytes
    // that are not valid UTF-8, which TOML requires.
    const struct {
        std::string text;
        const char* line;
    } cases[] = {
        {"server = http://a", ":1: "},        {"\njust words", ":2: "},
        {"ios-ad-id = \"unclosed\n", ":1: "}, {"ios-ad-id = \"a\" trailing", ":1: "},
        {"ios-ad-id = \"\xC0\xAF\"", ":1: "}, {"ios-ad-id = \"\xED\xA0\x80\"", ":1: "},
        {"ios-ad-id = \"\xFF\"", ":1: "},     {std::string("ios-ad-id = \"a\0b\"", 17), ":1: "},
    };
    for (const auto& bad : cases) {
        // Compares the path and line alone, which leaves the wording of the syntax error free.
        EXPECT_THAT(RefusalOfText(bad.text), StartsWith(File() + bad.line)) << bad.text;
    }
    // Several refused texts begin with a value for this key, and none of it may have been stored.
    EXPECT_EQ(settings.iosAdId, "");
}

TEST_F(SettingsTest, AKeyGivenTwiceIsRefusedByItsName) {
    // Names are compared once decoded, so 'a.b' equals "a.b", and x."y" equals x . 'y' despite its
    // spaces. The "seserver" case has a real server line above it, which must not be taken for the
    // first of the pair. The name made of an equals sign and a quote shows that the line is not
    // found by looking for the first equals sign. Tables count as names too.
    const struct {
        const char* text;
        const char* refusal;
    } cases[] = {
        {"ios-ad-id = \"a\"\nios-ad-id = \"b\"", ":2: ios-ad-id: given twice"},
        {"server = \"http://a\"\n\"seserver\" = \"x\"\n  \"seserver\" = \"y\"", ":3: seserver: given twice"},
        {"'a.b' = 1\n\"a.b\"=2", ":2: a.b: given twice"},
        {"x.\"y\" = 1\nx . 'y' = [\n2]", ":2: x.y: given twice"},
        {"\"=\\\"\" = 1\n\"=\\\"\" = 1", ":2: =\": given twice"},
        {"[extra]\n[extra]", ":2: extra: given twice"},
        {"extra = 1\n[[extra]]", ":2: extra: given twice"},
    };
    for (const auto& bad : cases) EXPECT_EQ(RefusalOfText(bad.text), File() + bad.refusal) << bad.text;
}

TEST_F(SettingsTest, OnlyARegularFileOfModestSizeIsRead) {
    namespace fs = std::filesystem;
    const std::string folder = fs::path(File()).parent_path();
    // A path where nothing exists is no error and gives no warning, unlike the dangling link
    // below.
    EXPECT_THAT(settings.Read(File() + ".absent", {}), IsEmpty());

    // Opening a pipe to read normally blocks until a writer comes, and none does here. A reader
    // that opened it that way would hang instead of refusing.
    ASSERT_EQ(::mkfifo((folder + "/pipe").c_str(), 0600), 0);
    fs::create_symlink("loop", folder + "/loop");
    fs::create_symlink(folder + "/absent", folder + "/dangling");
    // The file takes 70,003 bytes, more than 64 * 1024 = 65,536. It is one valid comment, so its
    // size is the sole ground for refusing it.
    std::ofstream(folder + "/big") << "# " << std::string(70'000, 'x') << "\n";
    const struct {
        std::string path;
        const char* why;
    } cases[] = {
        {folder, ": is a folder, not a file of settings"},
        {folder + "/pipe", ": is a pipe, not a file of settings"},
        {"/dev/zero", ": is a device, not a file of settings"},
        {"/dev/urandom", ": is a device, not a file of settings"},
        {folder + "/loop", ": cannot be read: Too many levels of symbolic links"},
        {folder + "/dangling", ": cannot be read: No such file or directory"},
        {folder + "/big", ": is bigger than the 64 KB that settings may take"},
    };
    for (const auto& bad : cases) EXPECT_EQ(RefusalOf(bad.path), bad.path + bad.why);
}

TEST_F(SettingsTest, AnUnreadableFileIsRefused) {
    std::ofstream(File()) << "server = \"http://a\"\n";
    std::filesystem::permissions(File(), std::filesystem::perms::none);
    // The superuser reads every file, so it reads as nobody.
    const uid_t user = ::geteuid();
    // Changes the effective user alone, so the process can go back to 0 afterwards.
    if (user == 0) {
        ASSERT_EQ(::seteuid(65534), 0);
    }
    // Kept in a variable so that the first user is restored before the result is judged and the
    // folder is cleaned up.
    const std::string refusal = RefusalOf(File());
    if (user == 0) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    EXPECT_EQ(refusal, File() + ": cannot be read: Permission denied");
}

TEST(SettingsRefusal, AcceptsAddressesThatArePlainlyOnes) {
    // An empty text means that the value is accepted. The server itself may be empty, its scheme
    // may be in capitals, and its host may hold an underscore or letters beyond ASCII.
    for (const char* good : {"", "http://127.0.0.1:8080/api?x#y", "https://[::1]:9/", "http://a-b.c_d.org",
                             "http://金羽.example/", "HTTPS://Game.Example:443"})
        EXPECT_EQ(Settings::Refusal("server", good), "") << good;
    // The brackets part the colons of an IPv6 address from the one before the port.
    for (const char* good : {"ntp.org", "[2001:db8::1]:123", "10.0.0.1:1", "时间.example:123"})
        EXPECT_EQ(Settings::Refusal("time-server", good), "") << good;
}

}  // namespace
}  // namespace gf
