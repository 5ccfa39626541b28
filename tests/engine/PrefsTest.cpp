/*
 * Checks that the key-value store keeps what was flushed, and only that, through damage, full
 * disks, foreign files in its folder, unfit permissions and kills. Prefs is one store for the
 * whole process, so a test closes or reopens it to see what really reached the disk. Work that
 * needs a second process, a resource limit or a kill runs in a forked child, which reports back
 * through its exit status. A child that is to open the folder needs the parent to have closed it
 * first.
 */
#include "engine/storage/Prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "support/FullDisk.h"
#include "support/NoFiles.h"
#include "support/TemporaryFolder.h"

#include "engine/core/Random.h"

namespace gf {
namespace {

using Prefs::OpenStatus;

// Binary mode keeps every byte, so stores can be compared exactly. A file that cannot be opened
// reads as empty.
std::string Contents(const std::string& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

// Runs `body` in a child process, which exits with 0 when it answers true.
pid_t Fork(const std::function<bool()>& body) {
    const pid_t child = fork();
    // _exit ends the child here, so it never returns into the test and runs the fixture's
    // destructors a second time.
    if (child == 0) _exit(body() ? 0 : 1);
    return child;
}

// Gives the raw wait status, which is 0 only for a normal exit with 0. A kill or an exit with 1
// gives something else, and -1 remains if waiting itself failed.
int StatusOf(pid_t child) {
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // A directory is listed in no particular order, so the names are sorted to be comparable.
    std::ranges::sort(names);
    return names;
}

class PrefsTest : public ::testing::Test {
protected:
    // This body runs before mFolder is destroyed, so the store is closed while its folder still
    // exists.
    ~PrefsTest() override { Prefs::Close(); }

    // Opening again drops what was not flushed. A failed assertion leaves only this helper, and
    // the test itself goes on.
    void Reopen() { ASSERT_EQ(Prefs::Open(mFolder.Path()), OpenStatus::Opened) << Prefs::LastError(); }
    std::string StoreFile() const { return mFolder.Path() + "/prefs.db"; }

    const TemporaryFolder mFolder;
};

TEST_F(PrefsTest, OnlyWhatWasFlushedOutlastsTheRun) {
    // Three bytes, a NUL and three more make 7. Without the length the string would end at the
    // NUL.
    const std::string text("金\0羽", 7);
    Reopen();
    Prefs::SetInt("int", -3);
    Prefs::SetFloat("float", 2);
    Prefs::SetString("text", text);
    Prefs::SetString("digits", "12");
    Prefs::SetString("deleted", "x");
    ASSERT_TRUE(Prefs::Flush());
    Prefs::DeleteKey("deleted");
    ASSERT_TRUE(Prefs::Flush());
    // These two changes are never flushed, so the values from the flushes above must come back.
    Prefs::SetInt("int", 4);
    Prefs::DeleteAll();

    Reopen();
    EXPECT_EQ(Prefs::GetInt("int"), -3);
    EXPECT_EQ(Prefs::GetFloat("float"), 2);
    EXPECT_EQ(Prefs::GetString("text"), text);
    EXPECT_EQ(Prefs::GetString("digits"), "12");
    // Text that looks like a number is still text: asked for as an integer, it yields the given
    // default.
    EXPECT_EQ(Prefs::GetInt("digits", 7), 7);
    EXPECT_FALSE(Prefs::HasKey("deleted"));
}

TEST_F(PrefsTest, ASecondCopyFindsTheFolderInUse) {
    Reopen();
    // The parent still holds the folder, so the child is turned away and has nothing it could
    // flush to.
    EXPECT_EQ(StatusOf(Fork([this] { return Prefs::Open(mFolder.Path()) == OpenStatus::InUse && !Prefs::Flush(); })),
              0);
}

TEST_F(PrefsTest, AnUnusableFolderLeavesAStoreInMemory) {
    // A plain file stands where a folder of the path would have to be, so the folder cannot be
    // made, whoever runs the test.
    std::ofstream(mFolder.Path() + "/file") << "in the way";
    EXPECT_EQ(Prefs::Open(mFolder.Path() + "/file/saves"), OpenStatus::Unwritable);
    Prefs::SetInt("key", 1);
    EXPECT_FALSE(Prefs::Flush());
    EXPECT_EQ(Prefs::GetInt("key"), 1);
}

TEST_F(PrefsTest, AStoreThatCouldNotBeMadeIsNoSave) {
    const auto firstStartOnAFullDisk = [this] {
        const FullDisk full;
        return Prefs::Open(mFolder.Path()) == OpenStatus::Unwritable &&
               Prefs::LastFailure() == Prefs::Failure::DiskFull;
    };
    ASSERT_EQ(StatusOf(Fork(firstStartOnAFullDisk)), 0);
    // The failed start must leave no half-made file, or the next start would take it for a damaged
    // store and keep it aside.
    EXPECT_THAT(FilesIn(mFolder.Path()), testing::IsEmpty());
    Reopen();
    EXPECT_TRUE(Prefs::KeptFiles().empty());
    EXPECT_THAT(FilesIn(mFolder.Path()), testing::ElementsAre("prefs.db"));
}

TEST_F(PrefsTest, ADamagedStoreIsKeptAsideUnchanged) {
    Reopen();
    // The long value makes the store far larger than 8192 bytes, so that the last kind of damage
    // below falls inside the file.
    Prefs::SetString("save", std::string(50'000, 's'));
    ASSERT_TRUE(Prefs::Flush());
    const std::string good = Contents(StoreFile());

    std::set<std::string> kept;
    // The four are foreign bytes, a store cut in half, an empty file, and a store whose second
    // 4096 bytes are overwritten while its beginning stays good.
    for (const std::string& damaged : {std::string(5000, 'x'), good.substr(0, good.size() / 2), std::string(),
                                       std::string(good).replace(4096, 4096, 4096, '\xff')}) {
        Prefs::Close();
        std::ofstream(StoreFile(), std::ios::binary) << damaged;
        Reopen();
        ASSERT_EQ(Prefs::KeptFiles().size(), 1u);
        // Comparing inside EXPECT_TRUE keeps a failure from printing the whole binary store.
        EXPECT_TRUE(Contents(Prefs::KeptFiles()[0]) == damaged);
        // The insertion fails on a name seen before, so each damaged store must get a file of its
        // own and overwrite no earlier one.
        EXPECT_TRUE(kept.insert(Prefs::KeptFiles()[0]).second);
        EXPECT_FALSE(Prefs::HasKey("save"));
        Prefs::SetInt("new", 1);
        EXPECT_TRUE(Prefs::Flush());
    }
}

// A link where the store should be is a damaged store: nothing is written through it, what it points to is kept as a
// copy of the folder's own, and a new store takes its place.
TEST_F(PrefsTest, ALinkInTheFolderIsKeptAsACopyAndNeverWrittenThrough) {
    const TemporaryFolder outside;
    ASSERT_EQ(Prefs::Open(outside.Path()), OpenStatus::Opened);
    Prefs::SetString("save", "outside");
    ASSERT_TRUE(Prefs::Flush());
    Prefs::Close();
    const std::string otherStore = outside.Path() + "/prefs.db", notAStore = outside.Path() + "/notes.txt";
    std::ofstream(notAStore) << "no save";

    // One target is a good store, which would open if the link were followed; the other is no
    // store at all.
    for (const std::string& target : {otherStore, notAStore}) {
        std::filesystem::remove_all(mFolder.Path());
        Reopen();
        Prefs::SetString("save", "inside");
        ASSERT_TRUE(Prefs::Flush());
        Prefs::Close();
        // Taken before the link exists, this is the measure both for the untouched target and for
        // the copy.
        const std::string before = Contents(target);
        std::filesystem::remove(StoreFile());
        std::filesystem::create_symlink(target, StoreFile());

        Reopen();
        EXPECT_FALSE(Prefs::HasKey("save")) << target;
        Prefs::SetString("save", "new");
        ASSERT_TRUE(Prefs::Flush());
        ASSERT_EQ(Prefs::KeptFiles().size(), 1u);
        const std::string kept = Prefs::KeptFiles()[0];
        // Closed first, so that the comparisons see everything the store will write.
        Prefs::Close();
        EXPECT_TRUE(Contents(target) == before) << target << " was written through";
        EXPECT_FALSE(std::filesystem::is_symlink(StoreFile())) << target;
        EXPECT_FALSE(std::filesystem::is_symlink(kept)) << target;
        EXPECT_TRUE(Contents(kept) == before) << target;
        Reopen();
        EXPECT_EQ(Prefs::GetString("save"), "new") << target;
        Prefs::Close();
    }
}

// Whatever else than a file of its own stands at the journal, whether found at the start or put there during play,
// goes: the database would wait on a pipe, or play what it reads into the store. The store itself was never at fault.
TEST_F(PrefsTest, AnythingButAFileAtTheJournalGoesAndTheStoreStaysWhole) {
    // Opening a pipe that has no writer blocks, so a mistake here would show as a hang and not as
    // a wrong value.
    const Deadline noWaiting(60);
    const TemporaryFolder outside;
    const std::string elsewhere = outside.Path() + "/notes.txt", journal = StoreFile() + "-journal";
    std::ofstream(elsewhere) << "no journal";
    const std::vector<std::function<void()>> intruders = [&] {
        std::vector<std::function<void()>> made{[&] { std::filesystem::create_symlink(elsewhere, journal); }};
        // The kind is captured by value because the loop variable is gone by the time the function
        // is called; the paths outlive the list and are captured by reference.
        for (const NoFile kind : MakeableNoFiles()) made.emplace_back([&, kind] { MakeNoFile(kind, journal); });
        return made;
    }();
    for (std::size_t intruder = 0; intruder < intruders.size(); ++intruder) {
        std::filesystem::remove_all(mFolder.Path());
        Reopen();
        Prefs::SetString("save", "whole");
        ASSERT_TRUE(Prefs::Flush());
        Prefs::Close();

        // This one is met when the store opens; the same intruder comes back below while the store
        // is open.
        intruders[intruder]();
        Reopen();
        EXPECT_EQ(Prefs::GetString("save"), "whole") << intruder;
        EXPECT_THAT(Prefs::KeptFiles(), testing::IsEmpty()) << intruder;
        // symlink_status looks at the link itself, so even a link that leads nowhere would count
        // as still there.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(journal))) << intruder;

        intruders[intruder]();
        Prefs::SetString("save", "played on");
        EXPECT_TRUE(Prefs::Flush()) << intruder << ": " << Prefs::LastError();
        Prefs::Close();
        Reopen();
        EXPECT_EQ(Prefs::GetString("save"), "played on") << intruder;
    }
    EXPECT_EQ(Contents(elsewhere), "no journal");
}

// In place of the store they are no store: they go, and a new store takes their place.
TEST_F(PrefsTest, APipeOrADeviceInPlaceOfTheStoreIsNeverRead) {
    const Deadline noWaiting(60);
    for (const NoFile kind : MakeableNoFiles()) {
        std::filesystem::remove_all(mFolder.Path());
        // Unlike in the tests that begin with Reopen, the intruder has to be laid before the store
        // is first opened, so the folder must be made by hand.
        std::filesystem::create_directory(mFolder.Path());
        MakeNoFile(kind, StoreFile());
        Reopen();
        Prefs::SetString("save", "new");
        EXPECT_TRUE(Prefs::Flush()) << NameOf(kind);
        EXPECT_TRUE(std::filesystem::is_regular_file(StoreFile())) << NameOf(kind);
    }
}

// A store that another name leads to, from elsewhere, is copied before its first write: the other keeps what it held.
TEST_F(PrefsTest, AStoreWithAnotherNameIsCopiedBeforeItIsWritten) {
    const TemporaryFolder outside;
    const std::string victim = outside.Path() + "/victim.db";
    ASSERT_EQ(Prefs::Open(outside.Path()), OpenStatus::Opened);
    Prefs::SetString("save", "outside");
    ASSERT_TRUE(Prefs::Flush());
    Prefs::Close();
    std::filesystem::rename(outside.Path() + "/prefs.db", victim);
    const std::string before = Contents(victim);

    // The store's name and the victim's now lead to the same file, so a write in place would
    // change both.
    std::filesystem::create_hard_link(victim, StoreFile());
    Reopen();
    EXPECT_EQ(Prefs::GetString("save"), "outside");
    Prefs::SetString("save", "inside");
    ASSERT_TRUE(Prefs::Flush());
    Prefs::Close();
    EXPECT_TRUE(Contents(victim) == before);
    // The count falls from 2 to 1 because the folder's name leads to a new file after the write.
    EXPECT_EQ(std::filesystem::hard_link_count(victim), 1u);
    Reopen();
    EXPECT_EQ(Prefs::GetString("save"), "inside");
}

// Nobody else may read the saves, whatever the umask left to them.
TEST_F(PrefsTest, TheFolderAndItsFilesAreTheirOwnersAlone) {
    // This umask lets others read newly made files, so the strict modes expected below can only
    // come from the store's own doing. It holds for the whole process and is put back at the end.
    const mode_t usual = umask(022);
    const std::string folder = mFolder.Path() + "/made/saves";
    ASSERT_EQ(Prefs::Open(folder), OpenStatus::Opened) << Prefs::LastError();
    Prefs::SetString("save", "mine");
    ASSERT_TRUE(Prefs::Flush());
    Prefs::Close();
    // The damage makes the next opening keep a file aside, so that the mode of such a copy is
    // checked too.
    std::ofstream(folder + "/prefs.db", std::ios::binary) << "damaged";
    ASSERT_EQ(Prefs::Open(folder), OpenStatus::Opened) << Prefs::LastError();
    ASSERT_EQ(Prefs::KeptFiles().size(), 1u);
    const auto mode = [](const std::string& path) {
        return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
    };
    using std::filesystem::perms;
    // Folders made on the way to the store's own are closed to others as well, not just the last.
    EXPECT_EQ(mode(mFolder.Path() + "/made"), perms::owner_all);
    EXPECT_EQ(mode(folder), perms::owner_all);
    EXPECT_EQ(mode(folder + "/prefs.db"), perms::owner_read | perms::owner_write);
    EXPECT_EQ(mode(Prefs::KeptFiles()[0]), perms::owner_read | perms::owner_write);
    umask(usual);
}

// Another user who could write in the folder could put a link there, or anything else.
TEST_F(PrefsTest, AFolderThatAnotherUserCanWriteIsRefused) {
    Reopen();
    Prefs::SetString("save", "good");
    ASSERT_TRUE(Prefs::Flush());
    Prefs::Close();
    const std::string good = Contents(StoreFile());
    const uid_t me = geteuid(), someoneElse = 65534;
    const struct {
        mode_t mode;
        uid_t owner;
        bool opens;
    } folders[] = {
        {0700, me, true}, {0755, me, true}, {0777, me, false}, {0753, me, false}, {0755, someoneElse, false}};
    for (const auto& [mode, owner, opens] : folders) {
        // Only root can give a folder away, so for other users the rows with a different owner are
        // skipped.
        if (owner != me && me != 0) continue;
        // A group of -1 leaves the group as it is.
        ASSERT_EQ(chown(mFolder.Path().c_str(), owner, static_cast<gid_t>(-1)), 0);
        ASSERT_EQ(chmod(mFolder.Path().c_str(), mode), 0);
        EXPECT_EQ(Prefs::Open(mFolder.Path()), opens ? OpenStatus::Opened : OpenStatus::Unwritable) << std::oct << mode;
        if (!opens) {
            EXPECT_THAT(Prefs::LastError(), testing::HasSubstr(owner == me ? "other users can write" : "another user"));
            // After a refusal values are held in memory only, so this one must not reach the good
            // store on disk.
            Prefs::SetString("save", "bad");
            EXPECT_FALSE(Prefs::Flush());
        }
        Prefs::Close();
        EXPECT_TRUE(Contents(StoreFile()) == good);
    }
    ASSERT_EQ(chown(mFolder.Path().c_str(), me, static_cast<gid_t>(-1)), 0);
    ASSERT_EQ(chmod(mFolder.Path().c_str(), 0700), 0);
}

// The folder is found by its path at every use: another user who could rename it, or a folder above it, could put one
// of their own in its place during play. A sticky folder, such as /tmp, lets nobody rename what is not theirs.
TEST_F(PrefsTest, AFolderInsideOneThatAnotherUserCanChangeIsRefused) {
    const std::string above = mFolder.Path() + "/above", folder = above + "/saves";
    const uid_t me = geteuid(), someoneElse = 65534;
    const struct {
        mode_t mode;
        uid_t owner;
        const char* refusal;
    } aboves[] = {{0755, me, nullptr},
                  {0777, me, "other users can write in {}, a folder above it"},
                  {01777, me, nullptr},
                  {0755, someoneElse, "{}, a folder above it, belongs to another user"},
                  {0755, 0, nullptr}};
    std::filesystem::create_directories(folder);
    for (const auto& [mode, owner, refusal] : aboves) {
        if (owner != me && me != 0) continue;
        ASSERT_EQ(chown(above.c_str(), owner, static_cast<gid_t>(-1)), 0);
        ASSERT_EQ(chmod(above.c_str(), mode), 0);
        EXPECT_EQ(Prefs::Open(folder), refusal ? OpenStatus::Unwritable : OpenStatus::Opened) << std::oct << mode;
        if (refusal) {
            // The pattern is picked from the table at run time, so fmt cannot check it during
            // compilation and needs fmt::runtime.
            EXPECT_THAT(Prefs::LastError(), testing::HasSubstr(fmt::format(fmt::runtime(refusal), above)));
        }
        Prefs::Close();
    }
    ASSERT_EQ(chown(above.c_str(), me, static_cast<gid_t>(-1)), 0);
}

TEST_F(PrefsTest, AnUnreadableValueIsKeptInsideTheFolder) {
    Reopen();
    // Used unchanged as a file name, this key would lead out of the folder.
    Prefs::SetString("../save", "garbled");
    const std::string file = Prefs::KeepAside("../save");
    EXPECT_EQ(std::filesystem::path(file).parent_path(), mFolder.Path());
    EXPECT_EQ(Contents(file), "garbled");

    // Met again at every start until it is written over, it is still copied only once.
    ASSERT_TRUE(Prefs::Flush());
    for (int start = 0; start < 3; ++start) {
        Reopen();
        EXPECT_EQ(Prefs::KeepAside("../save"), file);
        EXPECT_THAT(Prefs::KeptFiles(), testing::ElementsAre(file));
    }
    Prefs::SetString("../save", "garbled again");
    ASSERT_TRUE(Prefs::Flush());
    Reopen();
    // Other contents need another file, or the first copy would be lost.
    EXPECT_NE(Prefs::KeepAside("../save"), file);
    // These are the store and the two copies.
    EXPECT_EQ(FilesIn(mFolder.Path()).size(), 3u);
}

TEST_F(PrefsTest, AFullDiskFailsTheFlushAndSparesTheLastSave) {
    const auto fillDisk = [this](bool thenFreeIt) {
        // Writing past the file size limit raises SIGXFSZ, which ends the process by default.
        // Ignored, it lets the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered. The hard one stays, so that the process may raise the
        // limit again.
        const rlimit tight{100'000, limit.rlim_max};
        Prefs::Open(mFolder.Path());
        Prefs::SetString("save", "good");
        if (!Prefs::Flush() || setrlimit(RLIMIT_FSIZE, &tight) != 0) return false;
        Prefs::SetString("save", std::string(500'000, 'n'));
        // The system answers EFBIG, a full disk as far as the player can tell.
        if (Prefs::Flush() || Prefs::LastFailure() != Prefs::Failure::DiskFull) return false;
        // The value is not set again: a failed flush must keep its changes pending, so that the
        // next one can write them.
        return !thenFreeIt || (setrlimit(RLIMIT_FSIZE, &limit) == 0 && Prefs::Flush());
    };
    for (const bool thenFreeIt : {false, true}) {
        Prefs::Close();
        // The limit applies to the child alone and ends with it, so the parent can reopen and look
        // without one.
        ASSERT_EQ(StatusOf(Fork([&] { return fillDisk(thenFreeIt); })), 0);
        Reopen();
        // Without room the last good save remains, the 4 letters of "good"; with room the 500,000
        // letters arrive.
        EXPECT_EQ(Prefs::GetString("save").size(), thenFreeIt ? 500'000u : 4u);
    }
}

// A store whose "save" holds "ABCDEFGH", with the type byte of that value changed as by a faulty disk.
std::string StoreWithTypeByte(const std::string& file, char type) {
    Prefs::SetString("save", "ABCDEFGH");
    if (!Prefs::Flush()) return {};
    // The file is changed only after the store has let go of it. It stays closed on return, so
    // callers must open it again.
    Prefs::Close();
    std::string bytes = Contents(file);
    // Key and value lie side by side in the record, so searching for both finds where its body
    // starts. The byte before is the value's type, 2 * 8 + 13 = 29 for this text.
    const size_t record = bytes.find("saveABCDEFGH");
    // Text of 8 bytes, in the record's header just before its body.
    if (record == std::string::npos || bytes.at(record - 1) != 2 * 8 + 13) return {};
    bytes[record - 1] = type;
    std::ofstream(file, std::ios::binary) << bytes;
    return bytes;
}

TEST_F(PrefsTest, AValueOfAnotherTypeIsKeptAsideBeforeItCanBeOverwritten) {
    const struct {
        char type;
        bool readable;
    } kinds[] = {{6, false} /* an integer */, {7, false} /* a float */, {2 * 8 + 12, true} /* a blob */};
    for (const auto& kind : kinds) {
        Prefs::Close();
        std::filesystem::remove(StoreFile());
        Reopen();
        const std::string damaged = StoreWithTypeByte(StoreFile(), kind.type);
        ASSERT_FALSE(damaged.empty());
        Reopen();
        // The store opens as sound, and the wrong type comes to light only when the value is read.
        EXPECT_EQ(Prefs::GetString("save", "absent"), kind.readable ? "ABCDEFGH" : "absent");
        if (kind.readable) {
            EXPECT_TRUE(Prefs::KeptFiles().empty());
            continue;
        }
        ASSERT_EQ(Prefs::KeptFiles().size(), 1u);
        const std::string kept = Prefs::KeptFiles()[0];
        // What is kept is the whole store file as it was, not just the one value.
        EXPECT_TRUE(Contents(kept) == damaged);
        // Met again at later starts, with other keys written in between, it is not copied again.
        for (int start = 0; start < 2; ++start) {
            // This write changes the store's bytes, so an earlier copy cannot be recognised by
            // comparing whole files.
            Prefs::SetInt("other", start);
            ASSERT_TRUE(Prefs::Flush());
            Reopen();
            // The answer does not matter; reading is what makes the store meet the value again.
            Prefs::GetString("save");
            EXPECT_THAT(Prefs::KeptFiles(), testing::ElementsAre(kept));
        }
        Prefs::SetString("save", "new");
        EXPECT_TRUE(Prefs::Flush());
        Reopen();
        EXPECT_EQ(Prefs::GetString("save"), "new");
    }
}

TEST_F(PrefsTest, AnUnreadableValueThatCannotBeKeptAsideIsNeverOverwritten) {
    Reopen();
    const std::string damaged = StoreWithTypeByte(StoreFile(), 6);
    ASSERT_FALSE(damaged.empty());
    // No room at all, or room for a part of the copy.
    for (const rlim_t room : {rlim_t{0}, rlim_t{damaged.size() / 2}}) {
        const auto onAFullDisk = [this, room] {
            if (Prefs::Open(mFolder.Path()) != OpenStatus::Opened) return false;
            // The disk fills up only after the store has opened, so it is the copy that fails and
            // not the opening.
            const FullDisk full(room);
            Prefs::GetString("save");
            Prefs::SetString("save", "new");
            // While no copy exists the new value is withheld, the flush fails, and no file is
            // claimed as kept.
            return !Prefs::Flush() && Prefs::IsWithheld("save") && Prefs::KeptFiles().empty() &&
                   Prefs::LastError().find("cannot keep the unreadable save") == 0 &&
                   Prefs::LastFailure() == Prefs::Failure::DiskFull;
        };
        ASSERT_EQ(StatusOf(Fork(onAFullDisk)), 0) << room;
        EXPECT_TRUE(Contents(StoreFile()) == damaged);
        // Even when half of the copy fitted, the unfinished file must be gone.
        EXPECT_EQ(FilesIn(mFolder.Path()), std::vector<std::string>{"prefs.db"});
    }

    // With room again the copy comes first, then the new value.
    Reopen();
    Prefs::GetString("save");
    Prefs::SetString("save", "new");
    ASSERT_TRUE(Prefs::Flush());
    ASSERT_EQ(Prefs::KeptFiles().size(), 1u);
    EXPECT_TRUE(Contents(Prefs::KeptFiles()[0]) == damaged);
    Reopen();
    EXPECT_EQ(Prefs::GetString("save"), "new");
}

std::string SaveText(int generation) {
    // Length and letter both follow from the number, so a save can be checked against its
    // generation alone. Generation 8 has 69,000 times 'i'; neighbours always differ in both.
    return std::string(60'000 + generation % 7 * 9'000, static_cast<char>('a' + generation % 26));
}

// Reports each generation on the pipe before it begins to flush the next.
bool FlushForever(const std::string& folder, int pipe) {
    if (Prefs::Open(folder) != OpenStatus::Opened) return false;
    // Goes on from the generation on disk, so the number grows over the rounds. The loop ends only
    // on a failure or a kill.
    for (int generation = Prefs::GetInt("generation");;) {
        if (write(pipe, &generation, sizeof generation) < 0) return false;
        // Number and text go out in the same flush, so a store holding one without the other would
        // show a half-done write.
        Prefs::SetInt("generation", ++generation);
        Prefs::SetString("save", SaveText(generation));
        if (!Prefs::Flush()) return false;
    }
}

TEST_F(PrefsTest, AKillDuringAFlushLeavesTheOldOrTheNewContents) {
    Reopen();
    Prefs::SetString("save", SaveText(0));
    const auto before = std::chrono::steady_clock::now();
    ASSERT_TRUE(Prefs::Flush());
    const auto flushTime = std::chrono::steady_clock::now() - before;
    // Twice the measured time spreads the kills before, during and after a flush: one of 4 ms
    // gives a window of 8000 microseconds. The bounds keep very fast and very slow disks within
    // reason.
    const int window =
        static_cast<int>(std::clamp<int64_t>(2 * flushTime / std::chrono::microseconds(1), 2000, 50'000));

    Random random(3);
    int interrupted = 0;
    for (int round = 0; round < 300; ++round) {
        Prefs::Close();
        int ends[2], flushed = 0;
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = Fork([&] { return FlushForever(mFolder.Path(), ends[1]); });
        ASSERT_GT(child, 0);
        // With this end left open in the parent, the reading loop below would never see the end of
        // the pipe.
        close(ends[1]);
        // Waits until the child has opened the store and is about to flush, so that the delay is
        // not spent on its start.
        ASSERT_GT(read(ends[0], &flushed, sizeof flushed), 0);
        usleep(random.Range(0, window));
        kill(child, SIGKILL);
        // The child must have died of the signal; a normal exit would mean that opening, writing
        // or flushing failed.
        ASSERT_TRUE(WIFSIGNALED(StatusOf(child)));
        while (read(ends[0], &flushed, sizeof flushed) > 0) continue;
        close(ends[0]);
        // A journal left behind shows that the kill struck within a write. It is counted before
        // Reopen, which would clear it away.
        interrupted += std::filesystem::exists(StoreFile() + "-journal");

        Reopen();
        const int generation = Prefs::GetInt("generation");
        ASSERT_TRUE(Prefs::KeptFiles().empty());
        // The last number n on the pipe was sent before the flush of n + 1 began, so the store
        // holds n, or n + 1 if that flush was completed.
        ASSERT_TRUE(generation == flushed || generation == flushed + 1) << generation << " after " << flushed;
        ASSERT_TRUE(Prefs::GetString("save") == SaveText(generation));
    }
    RecordProperty("interrupted", interrupted);
    // If hardly any kill struck within a write, the rounds above would have proved little.
    EXPECT_GT(interrupted, 10);
}

}  // namespace
}  // namespace gf
