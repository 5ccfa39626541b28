/*
 * Lays small shell scripts in a folder that is the whole PATH and checks that StartProgram finds
 * and runs them, passes the argument on, and answers false when it cannot start one.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/TemporaryFolder.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

// Runs with a PATH of one folder, in which a program can be laid.
class PlatformTest : public testing::Test {
protected:
    // Both members are initialised before this body runs, so the former PATH is read before it is
    // replaced.
    PlatformTest() : mFormerPath(std::getenv("PATH")) { setenv("PATH", mFolder.Path().c_str(), 1); }
    ~PlatformTest() override { setenv("PATH", mFormerPath.c_str(), 1); }

    // A program that writes its first argument to a file beside it.
    std::string LayOpener(const std::string& name) const {
        const fs::path program = fs::path(mFolder.Path()) / name;
        std::ofstream(program) << "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.seen\"\n";
        fs::permissions(program, fs::perms::owner_all);
        return program.string() + ".seen";
    }

    static std::string AwaitFile(const std::string& file) {
        // The program runs on its own, so its file is awaited for up to 200 x 10 ms, or 2 seconds.
        // If none appears, the text is empty.
        for (int tries = 0; tries < 200 && !fs::exists(file); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str();
    }

    const TemporaryFolder mFolder;
    const std::string mFormerPath;
};

TEST_F(PlatformTest, AProgramStartsFromThePathOrSaysThatItCannot) {
    const std::string seen = LayOpener("opener");
    EXPECT_TRUE(Platform::StartProgram("opener", {"https://example.invalid/rules.html"}));
    EXPECT_EQ(AwaitFile(seen), "https://example.invalid/rules.html");

    // The narrowed PATH hides any opener installed on the machine.
    EXPECT_FALSE(Platform::StartProgram("xdg-open", {"https://example.invalid/rules.html"}));
    const fs::path unrunnable = fs::path(mFolder.Path()) / "unrunnable";
    std::ofstream(unrunnable) << "#!/bin/sh\n";
    // The file is found, but it was created without execute permission.
    EXPECT_FALSE(Platform::StartProgram("unrunnable", {}));
}

}  // namespace
}  // namespace gf
