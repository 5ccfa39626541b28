/*
 * Checks that stored objects, files and folders come back equal, and that cycles, unreadable texts
 * and failed writes end in an empty result, a log entry or an exception. The fixture opens the
 * preference store in a temporary folder and closes it afterwards; a test that needs a second run
 * closes and reopens it on the same path. The object tests pass mRoost through the store or a
 * file, while the folder tests build small trees with Touch.
 */
#include <filesystem>

#include "framework/FrameworkTest.h"
#include "framework/storage/PrefsEx.h"
#include "framework/storage/SerializableDictionary.h"
#include "framework/storage/SerializeHelper.h"
#include "framework/util/FileHelper.h"
#include "framework/util/MD5Helper.h"
#include "framework/util/Transfer.h"
#include "support/TemporaryFolder.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

struct Roost {
    void Describe(Fields& fields) { GF_FIELDS(fields, name, levels, next); }
    // Compares next by address, not by content, so an object read back can equal the saved one
    // only while next is null, as in mRoost.
    bool operator==(const Roost&) const = default;

    std::string name;
    SerializableDictionary<int64_t, int> levels;
    std::shared_ptr<Roost> next;
};

class StorageTest : public FrameworkTest {
protected:
    // Members are built before this body runs, so mFolder already exists when In() asks for its
    // path.
    StorageTest() { Prefs::Open(In("store")); }
    ~StorageTest() override { Prefs::Close(); }

    std::string In(const std::string& path) const { return mFolder.Path() + "/" + path; }
    void Touch(const std::string& path, std::string_view text = {}) const {
        fs::create_directories(fs::path(In(path)).parent_path());
        FileHelper::WriteAll(In(path), text);
    }

    const TemporaryFolder mFolder;
    // The keys are out of order, and the negative one lies far beyond 2^53, so a form that passed
    // it through a double would change it.
    const Roost mRoost{"鸡圈", {{9, 1}, {-7'687'000'000'000'000'001, 2}, {4, 3}}};
};

TEST_F(StorageTest, ASavedObjectOutlastsTheRun) {
    EXPECT_FALSE(PrefsEx::GetObject<Roost>("key"));
    EXPECT_TRUE(Prefs::KeptFiles().empty());
    ASSERT_TRUE(PrefsEx::SetObject("key", mRoost));
    ASSERT_TRUE(PrefsEx::Save());
    Prefs::Close();
    Prefs::Open(In("store"));
    EXPECT_EQ(PrefsEx::GetObject("key", Roost()), mRoost);
}

TEST_F(StorageTest, AFailedSerializationIsReportedAndKeepsTheOldValue) {
    PrefsEx::SetObject("key", mRoost);
    const auto cycle = std::make_shared<Roost>();
    cycle->next = cycle;
    EXPECT_FALSE(PrefsEx::SetObject("key", *cycle));
    // Breaks the cycle by hand; an object that owns itself through a shared_ptr would never be
    // freed.
    cycle->next = nullptr;
    EXPECT_TRUE(Logged("无法序列化成二级制字符串："));
    EXPECT_EQ(PrefsEx::GetObject("key", Roost()), mRoost);
}

TEST_F(StorageTest, AnUnreadableTextIsKeptInAFile) {
    // Well-formed output of the serializer, but for a list of ints: it fails only when it is read
    // as a Roost, later than the first text does.
    const std::string otherType = SerializeHelper::BinarySerilizeToString(std::vector{1, 2});
    for (const std::string& text : {std::string("not Base64!"), otherType}) {
        PrefsEx::SetString("key", text);
        EXPECT_FALSE(PrefsEx::GetObject<Roost>("key"));
        ASSERT_FALSE(Prefs::KeptFiles().empty());
        EXPECT_EQ(FileHelper::ReadAll(Prefs::KeptFiles().back()), text);
    }
    EXPECT_TRUE(Logged("无法反序列化二级制字符串："));
}

TEST_F(StorageTest, AFlushThatFailsIsLogged) {
    // A plain file now stands where the store needs a folder, so nothing can be written below it.
    Touch("file");
    Prefs::Close();
    Prefs::Open(In("file/store"));
    PrefsEx::SetInt("key", 1);
    EXPECT_FALSE(PrefsEx::Save());
    EXPECT_TRUE(Logged("cannot save the preferences"));
}

TEST_F(StorageTest, EveryFileFormReadsBackAndSurvivesRubbish) {
    using namespace SerializeHelper;
    const struct {
        bool (*write)(const std::string&, const Roost&);
        std::unique_ptr<Roost> (*read)(const std::string&);
    } forms[] = {{BinarySerilize, BinaryDeSerilalize<Roost>},
                 {XmlSerialize, XmlDeserialize<Roost>},
                 {JsonSerilize, JsonDeSerilize<Roost>}};
    for (const auto& form : forms) {
        ASSERT_TRUE(form.write(In("roost"), mRoost));
        const std::unique_ptr<Roost> read = form.read(In("roost"));
        EXPECT_TRUE(read && *read == mRoost);
        // The next form writes to this same path, so its write must also replace the rubbish.
        Touch("roost", "<{rubbish");
        EXPECT_FALSE(form.read(In("roost")));
        EXPECT_FALSE(form.read(In("absent")));
        EXPECT_FALSE(form.write(In("absent/roost"), mRoost));
    }
    EXPECT_ANY_THROW(DeSerializerObject<Roost>(In("roost")));
}

TEST_F(StorageTest, DeletingByEndingStaysInsideTheFolder) {
    for (const char* file : {"a/b/x.apk", "a/y.apk", "a/z.apk.tmp", "a/W.APK", "outside/v.apk"}) Touch(file);
    fs::create_directory_symlink(In("outside"), In("a/link"));
    // Counts x.apk and y.apk. The ending must match in case and stand last, and v.apk can be
    // reached only through the link.
    EXPECT_EQ(FileHelper::DeleteFile(In("a"), ".apk"), 2);
    EXPECT_EQ(FileHelper::DeleteFile(In("absent"), ""), 0);
    std::vector<std::string> left;
    FileHelper::GetAllFiles(left, In("a"));
    std::ranges::sort(left);
    EXPECT_EQ(left, (std::vector{In("a/W.APK"), In("a/z.apk.tmp")}));
    EXPECT_TRUE(fs::exists(In("outside/v.apk")));
}

TEST_F(StorageTest, AFolderIsCopiedToASiblingButNeverIntoItself) {
    // The literal is split because "\xBF" would otherwise take the letters abc as further hex
    // digits.
    Touch("a/s/g",
          "\xEF\xBB\xBF"
          "abc");
    FileHelper::CopyDirectory(In("a"), In("ab"));
    EXPECT_EQ(EngineHelper::GetTextForFullPath(In("ab/s/g")), "abc");
    EXPECT_EQ(MD5Helper::FileMD5(In("ab/s/g")), MD5Helper::FileMD5(In("a/s/g")));
    // The last target is inside the source only once ".." is resolved, while "ab" above merely
    // shares its first letter.
    for (const char* target : {"a", "a/", "a/b", "ab/../a/b"}) {
        EXPECT_THROW(FileHelper::CopyDirectory(In("a"), In(target)), std::invalid_argument) << target;
    }
}

}  // namespace
}  // namespace gf
