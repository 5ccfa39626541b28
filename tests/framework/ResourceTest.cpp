/*
 * Checks the loading of resources by path and the playing of sound. Preloading reads a folder's
 * resources_list, picks a type for each entry, reports progress and pauses now and then so that
 * frames can pass. The tests run that routine by hand and record what it loaded, reported and
 * where it paused. The audio tests build a fresh AudioManager over emptied preferences, and build
 * another one where they need to see what survives into the next run.
 */
#include "engine/assets/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/storage/Prefs.h"
#include "framework/FrameworkTest.h"
#include "framework/core/AudioManager.h"
#include "framework/storage/CustomSerializedAsset.h"

namespace gf {
namespace {

// Adds nothing; it exists to have a type of its own that can be registered and mapped to a folder.
struct ProbeRecord : CustomSerializedAsset {};

class ResourceTest : public FrameworkTest {
protected:
    struct Preload {
        std::vector<ResouceItem> loaded;
        std::vector<std::pair<int, int>> reports;  // Done and total.
        std::vector<int> pausedAfter;              // The last entry reported before each pause.
    };

    // Runs the preload as a component would, a frame at a time.
    Preload RunPreload(const std::string& path) {
        Preload preload;
        Routine routine = mResources.LoadAllResource(
            path, [&](int done, int total) { preload.reports.emplace_back(done, total); },
            [&](std::vector<ResouceItem> loaded) { preload.loaded = std::move(loaded); });
        constexpr int kMostPauses = 1000;
        EXPECT_TRUE(RepeatUntil([&] { return routine.Advance(false); }, kMostPauses,
                                [&] {
                                    // Stands at 0 if a pause comes before anything has been
                                    // reported.
                                    preload.pausedAfter.push_back(
                                        preload.reports.empty() ? 0 : preload.reports.back().first);
                                    StepFrames();
                                }));
        return preload;
    }

    // A reference to the one shared manager, so assigning to it resets the instance that the rest
    // of the framework uses.
    ResourceManager& mResources = ResourceManager::Instance();
};

TEST_F(ResourceTest, APathIsCachedWithoutItsExtensionOnceItHasLoaded) {
    // The failure is not remembered: the same path loads once the text exists.
    EXPECT_EQ(mResources.LoadResourceEditText("Cache/Note.csv"), "");
    EXPECT_TRUE(Logged("加载文本失败:Cache/Note"));
    for (const char* text : {"first", "second"}) {
        Assets::AddText(AssetKind::Text, "Cache/Note", text);
        // The second round asks with another extension and after the text has changed, yet gets
        // "first" from the cache, since the key is the path without its extension.
        EXPECT_EQ(mResources.LoadResourceEditText(fmt::format("Cache/Note.{}", text)), "first");
    }
    EXPECT_FALSE(mResources.LoadResource<Node>("Cache/Note"));

    EXPECT_TRUE(mResources.LoadResource<Node>("Art/Icon/Gold"));
    // One path can serve two types: asking for the sprite in between must not spoil the node.
    EXPECT_TRUE(mResources.LoadResource<Sprite>("Art/Icon/Gold"));
    EXPECT_TRUE(mResources.LoadResource<Node>("Art/Icon/Gold"));
}

TEST_F(ResourceTest, PreloadingPicksTypesByExtensionAndSkipsWhatLoadsNothing) {
    Register<ProbeRecord>();
    Assets::AddText(AssetKind::Xml, "Pre/Skill/Peck", R"(<ProbeRecord Id="peck"/>)");
    Assets::AddText(AssetKind::Xml, "Pre/Stray", "<ProbeRecord/>");
    Assets::AddText(AssetKind::Xml, "Pre/Layout", "<Node/>");
    Assets::AddText(AssetKind::Text, "Pre/resources_list",
                    "Pre/Skill/Peck.asset,Pre/Stray.asset, Pre/Layout,Pre/Layout,Art/Icon/Gold.png");
    // "Absent" has no list and is passed over. Only .asset entries below Pre/Skill/ are mapped to
    // ProbeRecord, which is why Pre/Stray.asset has no type to load as.
    mResources.Init({"Absent", "Pre"}, {{"Pre/Skill/", ResourceManager::TypeOf<ProbeRecord>()}});
    EXPECT_EQ(mResources.GetFileList("/Pre/Skill"), std::vector<std::string>{"Pre/Skill/Peck.asset"});
    // The record, the layout and the picture; not the stray record, nor the path with a space.
    const Preload preload = RunPreload("");
    const std::vector<ResouceItem>& loaded = preload.loaded;
    ASSERT_EQ(loaded.size(), 3u);
    // Skipped entries still count as done: 2 and 3 load nothing, so the reports go from 1 straight
    // to 4.
    EXPECT_EQ(preload.reports, (std::vector<std::pair<int, int>>{{1, 5}, {4, 5}, {5, 5}}));
    EXPECT_EQ(mResources.LoadResource<ProbeRecord>("Pre/Skill/Peck")->Id, "peck");
    // Results keep the order of the list, so the picture comes last, and a .png loads as a Sprite.
    EXPECT_TRUE(std::any_cast<Sprite>(&loaded.back()));
}

// Entries that load nothing count toward the batch, so a pause can fall due while they are skipped: it is then taken
// at the next entry that loads, and after every loaded one while the count stands past the batch.
TEST_F(ResourceTest, APreloadPausesOnceItsCountHasReachedTheBatchThoughSkippedEntriesPassedIt) {
    for (const char* name : {"Six/A", "Six/B", "Six/E", "Six/F"}) Assets::AddText(AssetKind::Text, name, "x");
    Assets::AddText(AssetKind::Text, "Six/resources_list",
                    "Six/A.txt,Six/B.txt,Other/x.asset, Six/D.txt,Six/E.txt,Six/F.txt");
    // The mapping does not cover Other/x.asset, so entry 3 is skipped, as is entry 4 for its
    // leading space.
    mResources.Init({"Six"}, {{"Data/Skill/", ResourceManager::TypeOf<ProbeRecord>()}});
    const Preload preload = RunPreload("");
    EXPECT_EQ(preload.reports, (std::vector<std::pair<int, int>>{{1, 6}, {2, 6}, {5, 6}, {6, 6}}));
    // Entries 3 and 4 pass without a pause or a report. The pause comes after 5, the next to load,
    // and again after 6.
    EXPECT_EQ(preload.pausedAfter, (std::vector<int>{2, 5, 6}));
}

TEST_F(ResourceTest, EveryEntryThatTheBuildListsLoads) {
    mResources.Init({"CSV", "Names", "Res", "Sound"});
    for (const char* folder : {"CSV", "Names", "Res", "Sound"}) {
        const size_t listed = mResources.GetFileList(folder).size();
        // Without this, a folder with an empty list would pass the comparison below as 0 against
        // 0.
        EXPECT_NE(listed, 0u) << folder;
        EXPECT_EQ(RunPreload(folder).loaded.size(), listed) << folder;
    }
}

TEST_F(ResourceTest, APreloadPausesEachTimeATwentiethOfItsListHasGoneBy) {
    std::vector<int> fortyPauses;
    // A twentieth of 40 is 2, but the first pause comes after entry 3; from there it is every
    // second one, up to 39.
    for (int entry = 3; entry < 40; entry += 2) fortyPauses.push_back(entry);
    const struct {
        int count;
        std::vector<int> pauses;
    } cases[] = {{0, {}}, {1, {}}, {2, {2}}, {40, fortyPauses}};
    for (const auto& [count, pauses] : cases) {
        // Drops the cache and the lists of the case before, which used the same folder and entry
        // names.
        mResources = {};
        std::string list;
        for (int i = 0; i < count; ++i) {
            Assets::AddText(AssetKind::Text, fmt::format("Many/Entry{}", i), "x");
            list += fmt::format("{}Many/Entry{}.txt", i == 0 ? "" : ",", i);
        }
        Assets::AddText(AssetKind::Text, "Many/resources_list", list);
        mResources.Init({"Many"});
        const Preload preload = RunPreload("");
        EXPECT_EQ(preload.pausedAfter, pauses) << count;
        EXPECT_EQ(preload.loaded.size(), static_cast<size_t>(count));
        // An empty list reports nothing at all, hence the 0.
        EXPECT_EQ(preload.reports.empty() ? 0 : preload.reports.back().first, count);
    }
}

class AudioManagerTest : public FrameworkTest {
protected:
    AudioManagerTest() {
        // Stored sound settings would otherwise carry over and could start the test with the music
        // off.
        Prefs::DeleteAll();
        Restart();
    }

    // Stands in for starting the game again: the new manager knows only what was stored.
    static void Restart() {
        Build("<AudioManager/>");
        StepFrames();
    }
};

TEST_F(AudioManagerTest, MusicThatIsOffStaysSilentAcrossPiecesAndRuns) {
    AudioManager::PlayBgMusic("Sound/mainBgm");
    EXPECT_TRUE(Audio::IsMusicPlaying());
    AudioManager::Instance->SetBgmEnabled(false);
    // Stores the setting as it is now, which is off. The switch to on in the next line is not
    // stored, so the run after Restart begins silent.
    AudioManager::Instance->SetMusicVoice();
    AudioManager::Instance->SetBgmEnabled(true);
    Restart();
    AudioManager::PlayBgMusic("Sound/BattleBgm");
    AudioManager::ResumePause();
    EXPECT_FALSE(Audio::IsMusicPlaying());
    // Starts the piece that was asked for while the music was off.
    AudioManager::Instance->SetBgmEnabled(true);
    EXPECT_TRUE(Audio::IsMusicPlaying());

    AudioManager::PlayBgMusic("Sound/nothing");
    EXPECT_TRUE(Logged("Clip not found:Sound/nothing"));
    // A missing piece still ends the one that was playing.
    EXPECT_FALSE(Audio::IsMusicPlaying());
}

TEST_F(AudioManagerTest, ASoundWithoutDuplicatesWaitsForItsOwnEnd) {
    const float length = Sound::Load("Sound/battleWin").Length();
    // The name of a playing sound is its path with the slash turned into an underscore.
    const auto isPlaying = [] { return AudioManager::Instance->HasDuplicateSound("Sound_battleWin"); };
    for (const bool duplicates : {false, true}) {
        for (int play = 0; play < 2; ++play) {
            AudioManager::PlaySound("Sound/battleWin", duplicates);
            EXPECT_TRUE(isPlaying());
            StepSeconds(length * 0.7f);
        }
        // Now 1.4 lengths after the first play. Without duplicates the second play, at 0.7, was
        // ignored and the first has ended at 1. With them the second runs until 1.7, so the sound
        // is still heard.
        EXPECT_EQ(isPlaying(), duplicates);
        // Brings the time to 2.4 lengths, so nothing is left playing when the next round begins.
        StepSeconds(length);
    }
    AudioManager::Instance->mSoundEnable = false;
    AudioManager::PlaySound("Sound/battleWin");
    EXPECT_FALSE(isPlaying());
}

TEST_F(AudioManagerTest, SoundsOfPlayLeaveTheMusicAtItsVolume) {
    AudioManager::PlayBgMusic("Sound/BattleBgm");
    EXPECT_EQ(Audio::MusicVolume(), 0.5f);
    for (const char* sound : {"Sound/battleWin", "Sound/CatchCock", "Sound/defaultButton"}) {
        AudioManager::PlaySound(sound);
        StepSeconds(0.1f);
        EXPECT_EQ(Audio::MusicVolume(), 0.5f) << sound;
    }
}

}  // namespace
}  // namespace gf
