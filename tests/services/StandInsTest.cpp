#include <filesystem>
#include <fstream>

#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/FileHelper.h"
#include "services/NetAPI.h"
#include "services/ServicesTest.h"
#include "support/FullDisk.h"
#include "support/NoFiles.h"

namespace gf {
namespace {

using testing::HasSubstr;

class StandIns : public ServicesTest {
protected:
    static std::string Redeem(const std::string& code) {
        std::string outcome;
        // Both callbacks append to one string, so an answer given twice, or given both ways, would
        // show in the result. They hold references to this local, so the answer has to arrive
        // within the two frames below.
        NetAPI::RequestGiftCode(
            code, [&](auto& items, auto&) { outcome += items; }, [&](NetAPI::Fault) { outcome += "refused"; });
        EXPECT_EQ(outcome, "") << "never inside the call";
        // Nothing is waiting on the network: the answer comes from inside the process.
        EXPECT_EQ(Http::PendingCount(), 0);
        StepFrames(2);
        return outcome;
    }

    static std::string Launch() {
        Services::Current() = Services::Offline();
        MarletHelper::mIsInited = false;
        // Initialization is a coroutine, and three frames let it get as far as the device id.
        Create<Component>()->StartRoutine(MarletHelper::Init());
        StepFrames(3);
        return MarletHelper::DeviceId;
    }
};

TEST_F(StandIns, RedeemCodeWorksOnceAndTheDeviceKeepsItsIdAcrossLaunches) {
    const std::string deviceId = Launch();
    EXPECT_EQ(deviceId.size(), 16u);
    for (const char* unknown : {"", "NOSUCHCODE", "Code"}) EXPECT_EQ(Redeem(unknown), "refused");
    // Spaces around the code and its case do not count, and the code is spent in every spelling:
    // GOLDFEATHER is refused below after goldFeather was used. The answer lists the item ids,
    // joined by semicolons.
    EXPECT_EQ(Redeem(" goldFeather "), "101;102;2101");

    EXPECT_EQ(Launch(), deviceId);
    EXPECT_EQ(Redeem("GOLDFEATHER"), "refused");
}

// A code is spent on disk only with the save that pays its reward, which the store commits in one transaction.
TEST_F(StandIns, ARedeemedCodeReachesTheDiskOnlyWithItsReward) {
    const TemporaryFolder store;
    const auto relaunch = [&] {
        Prefs::Close();
        // A failed ASSERT returns from this lambda only, not from the test.
        ASSERT_EQ(Prefs::Open(store.Path()), Prefs::OpenStatus::Opened);
    };
    relaunch();
    {
        const FullDisk full;
        // Redeeming succeeds on the full disk, because the spent mark is only pending until the
        // flush, which then fails.
        EXPECT_EQ(Redeem("GOLDFEATHER"), "101;102;2101");
        EXPECT_FALSE(Prefs::Flush());
    }
    // Each time the game ends before a save got through, the player has nothing, so the code works again.
    for (int kill = 0; kill < 2; ++kill) {
        // Closing must drop what was not flushed: on the second pass the code redeemed in the
        // first one works again.
        relaunch();
        EXPECT_EQ(Redeem("GOLDFEATHER"), "101;102;2101") << kill;
    }
    ASSERT_TRUE(Prefs::Flush());
    relaunch();
    EXPECT_EQ(Redeem("GOLDFEATHER"), "refused");
    // The store is closed while its folder still exists, as `store` is destroyed at the end of the
    // test.
    Prefs::Close();
}

TEST_F(StandIns, ServerKeepsFeedbackButNoAddressAndHasNoPrizeOrOpponent) {
    int answers = 0;
    NetAPI::commitIssue("第一条");
    NetAPI::commitIssue("第二条");
    NetAPI::CommitAddress("张三", "1", "2", "某地", [&] { ++answers; });
    // Adds one only when the prize is 0, just as the match below adds one only when there is no
    // opponent. With the address, the PVP data and the upload that makes five.
    NetAPI::Lottery(1, [&](int prize) { answers += prize == 0; });
    NetAPI::StartMatch("U", 0, 0, "我", {}, [&](int, auto&, auto& cocks) { answers += !cocks; });
    NetAPI::LoadPVPData("U", [&](int) { ++answers; });
    NetAPI::UploadResult("U", true, [&](int, int) { ++answers; });
    StepFrames(2);
    EXPECT_EQ(answers, 5);

    std::vector<std::string> files;
    FileHelper::GetAllFiles(files, Platform::DataFolder());
    std::string kept;
    // Joins every file of the data folder, so the name from the address would be found wherever it
    // had been written.
    for (const std::string& file : files) kept += FileHelper::ReadAll(file);
    EXPECT_THAT(kept, testing::AllOf(HasSubstr("第一条"), HasSubstr("第二条"), testing::Not(HasSubstr("张三"))));
}

// The device id goes to the server, so only one of the form that the game makes is used. Neither it nor the feedback
// is read or written through a link.
TEST_F(StandIns, TheDeviceIdAndTheFeedbackAreFilesOfTheGamesOwn) {
    const TemporaryFolder outside;
    const std::string elsewhere = outside.Path() + "/elsewhere.txt", text = "someone else's\n";
    std::ofstream(elsewhere) << text;
    const std::string folder = Platform::DataFolder(), idFile = folder + "/device-id.txt";
    // Three bad states of the file: far too long, the right length of 16 but ending in a character
    // outside the alphabet, and, for the empty string, a link to a file elsewhere.
    for (const std::string& found : {std::string(4000, 'A'), std::string("ABCDEFGHJKMNPQR!"), std::string()}) {
        // Removes the link itself, not the file it points to.
        std::filesystem::remove(idFile);
        if (found.empty()) {
            std::filesystem::create_symlink(elsewhere, idFile);
        } else {
            std::ofstream(idFile) << found << '\n';
        }
        const std::string id = Launch();
        EXPECT_THAT(id, testing::MatchesRegex("[A-HJKMNP-TW-Za-fh-kmnpr-tw-z2-8]{16}")) << found.substr(0, 20);
        EXPECT_EQ(Launch(), id) << found.substr(0, 20);
    }

    const std::string feedback = folder + "/feedback.jsonl";
    std::filesystem::create_symlink(elsewhere, feedback);
    NetAPI::commitIssue("第三条");
    StepFrames(2);
    EXPECT_EQ(FileHelper::ReadAll(elsewhere), text);
    // The link has been replaced by a file of the game's own, and the text above shows that its
    // target was not written to.
    EXPECT_FALSE(std::filesystem::is_symlink(feedback));
    EXPECT_THAT(FileHelper::ReadAll(feedback), HasSubstr("第三条"));
}

// A pipe there would hold the game up, and the device of zeros would feed it without end. Another name for a file there
// keeps what it held.
TEST_F(StandIns, NoFileOfTheStandInsIsAPipeADeviceOrAnotherName) {
    // Opening a pipe can block for good, and no frame limit would catch that, so the whole process
    // gets 60 seconds.
    const Deadline noWaiting(60);
    const std::string folder = Platform::DataFolder(), idFile = folder + "/device-id.txt";
    const std::string feedback = folder + "/feedback.jsonl", codes = folder + "/redeemed-codes.txt";
    for (const NoFile kind : MakeableNoFiles()) {
        for (const std::string& file : {idFile, feedback, codes}) {
            // The previous kind has left regular files here, and the new one can only be made at a
            // free path.
            std::filesystem::remove(file);
            MakeNoFile(kind, file);
        }
        EXPECT_EQ(Launch().size(), 16u) << NameOf(kind);
        EXPECT_EQ(Redeem("GOLDFEATHER"), "101;102;2101") << NameOf(kind);
        NetAPI::commitIssue(NameOf(kind));
        StepFrames(2);
        for (const std::string& file : {idFile, feedback})
            EXPECT_TRUE(std::filesystem::is_regular_file(file)) << NameOf(kind) << " at " << file;
        EXPECT_THAT(FileHelper::ReadAll(feedback), HasSubstr(NameOf(kind)));
        // Forgets that the code was spent, or the next kind would get "refused".
        Prefs::DeleteAll();
    }

    const TemporaryFolder outside;
    const std::string elsewhere = outside.Path() + "/elsewhere.txt", text = "someone else's\n";
    std::ofstream(elsewhere) << text;
    std::filesystem::remove(feedback);
    // Feedback now shares its content with the outside file. Adding to it must first make a
    // separate copy: the outside file keeps its text and a link count of 1, while the copy starts
    // with the old text and ends up with the new entry as well.
    std::filesystem::create_hard_link(elsewhere, feedback);
    NetAPI::commitIssue("第四条");
    StepFrames(2);
    EXPECT_EQ(FileHelper::ReadAll(elsewhere), text);
    EXPECT_EQ(std::filesystem::hard_link_count(elsewhere), 1u);
    EXPECT_THAT(FileHelper::ReadAll(feedback), testing::AllOf(testing::StartsWith(text), HasSubstr("第四条")));
}

TEST_F(StandIns, WordCheckSeesThroughCaseAndSpaces) {
    // The banned word is found inside a longer name, and "Ad min" counts as admin once case and
    // spaces are ignored.
    for (const auto& [name, allowed] : {std::pair{"金羽村长", true}, {"我是管理员", false}, {"Ad min", false}}) {
        std::optional<bool> passed;
        MarletHelper::VerifySensitiveWords(name, [&](bool answer) { passed = answer; });
        StepFrames(2);
        EXPECT_EQ(passed, allowed) << name;
    }
}

TEST_F(StandIns, PagesOpenAndFit) {
    Build(R"(<Canvas><DialogManager anchor="fill"/></Canvas>)");
    for (const auto& [open, words] : {std::pair{&MarletHelper::OpenPersonalPrivacySettingWindow, "不上传"},
                                      {&MarletHelper::OpenUserProtocol, "单机游戏"}}) {
        open();
        StepSeconds(1);
        const Ref<Text> content = Scenes::Find("mContent")->GetComponent<Text>();
        EXPECT_THAT(content->GetText(), HasSubstr(words));
        // The page must show its whole text, not just contain it.
        EXPECT_FALSE(content->Overflows());
        Tap(*Scenes::Find("Confirm"));
        StepSeconds(1);
        EXPECT_FALSE(DialogManager::Instance->IsDialogExist());
    }
    EXPECT_THAT(Constant::LotteryRule_url(), testing::MatchesRegex("file:///.*/rules\\.html"));
}

}  // namespace
}  // namespace gf
