#include "engine/assets/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/storage/Prefs.h"
#include "framework/FrameworkTest.h"
#include "framework/core/AudioManager.h"
#include "framework/storage/CustomSerializedAsset.h"

namespace gf {
namespace {

struct ProbeRecord : CustomSerializedAsset {};

class ResourceTest : public FrameworkTest {
protected:
    ResourceManager& mResources = ResourceManager::Instance();
};

TEST_F(ResourceTest, APathIsCachedWithoutItsExtensionOnceItHasLoaded) {
    EXPECT_EQ(mResources.LoadResourceEditText("Cache/Note.csv"), "");
    EXPECT_TRUE(Logged("加载文本失败:Cache/Note"));
    for (const char* text : {"first", "second"}) {
        Assets::AddText(AssetKind::Text, "Cache/Note", text);
        EXPECT_EQ(mResources.LoadResourceEditText(fmt::format("Cache/Note.{}", text)), "first");
    }
    EXPECT_FALSE(mResources.LoadResource<Node>("Cache/Note"));

    EXPECT_TRUE(mResources.LoadResource<Node>("Art/Icon/Gold"));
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
    mResources.Init({"Absent", "Pre"}, {{"Pre/Skill/", ResourceManager::TypeOf<ProbeRecord>()}});
    EXPECT_EQ(mResources.GetFileList("/Pre/Skill"), std::vector<std::string>{"Pre/Skill/Peck.asset"});
    // The record, the layout and the picture; not the stray record, nor the path with a space.
    const std::vector<ResouceItem> loaded = mResources.LoadAllResource("");
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(mResources.LoadResource<ProbeRecord>("Pre/Skill/Peck")->Id, "peck");
    EXPECT_TRUE(std::any_cast<Sprite>(&loaded.back()));
}

TEST_F(ResourceTest, EveryEntryThatTheBuildListsLoads) {
    mResources.Init({"CSV", "Names", "Res", "Sound"});
    for (const char* folder : {"CSV", "Names", "Res", "Sound"}) {
        const size_t listed = mResources.GetFileList(folder).size();
        EXPECT_NE(listed, 0u) << folder;
        EXPECT_EQ(mResources.LoadAllResource(folder).size(), listed) << folder;
    }
}

class AudioManagerTest : public FrameworkTest {
protected:
    AudioManagerTest() {
        Prefs::DeleteAll();
        Restart();
    }

    static void Restart() {
        Build("<AudioManager/>");
        StepFrames();
    }
};

TEST_F(AudioManagerTest, MusicThatIsOffStaysSilentAcrossPiecesAndRuns) {
    AudioManager::PlayBgMusic("Sound/mainBgm");
    EXPECT_TRUE(Audio::IsMusicPlaying());
    AudioManager::Instance->SetBgmEnabled(false);
    AudioManager::Instance->SetMusicVoice();
    AudioManager::Instance->SetBgmEnabled(true);
    Restart();
    AudioManager::PlayBgMusic("Sound/BattleBgm");
    AudioManager::ResumePause();
    EXPECT_FALSE(Audio::IsMusicPlaying());
    AudioManager::Instance->SetBgmEnabled(true);
    EXPECT_TRUE(Audio::IsMusicPlaying());

    AudioManager::PlayBgMusic("Sound/nothing");
    EXPECT_TRUE(Logged("Clip not found:Sound/nothing"));
    EXPECT_FALSE(Audio::IsMusicPlaying());
}

TEST_F(AudioManagerTest, ASoundWithoutDuplicatesWaitsForItsOwnEnd) {
    const float length = Sound::Load("Sound/battleWin").Length();
    const auto isPlaying = [] { return AudioManager::Instance->HasDuplicateSound("Sound_battleWin"); };
    for (const bool duplicates : {false, true}) {
        for (int play = 0; play < 2; ++play) {
            AudioManager::PlaySound("Sound/battleWin", duplicates);
            EXPECT_TRUE(isPlaying());
            StepSeconds(length * 0.7f);
        }
        EXPECT_EQ(isPlaying(), duplicates);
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
