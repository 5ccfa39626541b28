/*
 * Tests the roosters' species file against the prefabs, pictures and clips that it names. The
 * looks are loaded anew for each test, and most tests loop over them, so a species added to the
 * file is covered without a change here. Two tests stand apart: one drives a single Animator
 * through a whole fight, the other feeds the loader broken text.
 */
#include <set>

#include "art/ArtModule.h"
#include "art/RoosterPainter.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

namespace gf {
namespace {

class RoosterAssetsTest : public EngineTest {
protected:
    RoosterAssetsTest() { RegisterArtModule(); }

    static Ref<Animator> Spawn(const std::string& model) {
        return Instantiate(*Assets::LoadTemplate("Prefab/CockUI/" + model))->GetComponent<Animator>();
    }

    // Members are initialised before the constructor's body, so the looks are already read when
    // RegisterArtModule runs.
    const std::vector<RoosterLook> mLooks = LoadRoosterLooks("Rooster/Species");
};

TEST_F(RoosterAssetsTest, EverySpeciesHasEveryNodeThatTheClipsMove) {
    ASSERT_FALSE(mLooks.empty());
    for (const RoosterLook& look : mLooks) {
        EXPECT_EQ(Spawn(look.model)->Problems(), std::vector<std::string>()) << look.model;
    }
}

TEST_F(RoosterAssetsTest, EveryChosenPartIsDrawn) {
    for (const RoosterLook& look : mLooks) {
        for (const RoosterLayer& layer : RoosterLayers()) {
            for (const std::string& drawing : layer.Drawings(look)) {
                // A drawing is named as file, '#' and id: "Body#fan" is looked up in picture
                // "Body" as id="fan". The closing quote in the search keeps "fan" from matching
                // "fan2". An unreadable file counts as empty and fails here.
                const size_t mark = drawing.find('#');
                const std::string file = Assets::Read(AssetKind::Picture, drawing.substr(0, mark)).value_or("");
                EXPECT_NE(file.find("id=\"" + drawing.substr(mark + 1) + '"'), std::string::npos)
                    << look.model << ": " << drawing;
            }
        }
    }
}

// The auction cannot be won if a fake is the same picture as the genuine statue.
TEST_F(RoosterAssetsTest, NoTwoStatuesOfASpeciesAreAlike) {
    for (const RoosterLook& look : mLooks) {
        std::set<std::string> statues;
        for (const char* variant : {"_0", "_1", "_2", "_3"}) {
            statues.insert(Assets::Read(AssetKind::Picture, "Res/CockStatue/" + look.model + variant).value());
        }
        EXPECT_EQ(statues.size(), 4u) << look.model;
    }
}

TEST_F(RoosterAssetsTest, TheStateMachineFollowsAFight) {
    struct Beat {
        std::vector<const char*> set, cleared;
        float seconds;
        const char* state;
    };
    // The beats run in order on one animator, and a flag stays as set unless a later beat or the
    // animator changes it. NormalAttack must still play after 0.4 s and have given way to Guard
    // 0.2 s later.
    const Beat fight[] = {
        {{}, {}, 0.1f, "Idle"},
        {{"Fighting", "Moving"}, {}, 0.1f, "Walk"},
        {{"MoveBack"}, {}, 0.1f, "WalkBack"},
        {{"NormalAttack"}, {"Moving"}, 0.4f, "NormalAttack"},
        {{}, {}, 0.2f, "Guard"},
        {{"Release"}, {}, 1, "Release"},
        {{"ReleaseSpecialLoop", "ReleaseSpecial"}, {"Release"}, 1, "ReleaseSpecialLoop"},
        {{}, {"ReleaseSpecialLoop"}, 1, "Guard"},
        {{"Fall", "Attacked"}, {}, 1.3f, "Down"},
        {{"Struggle"}, {}, 0.8f, "Down"},
        {{"StandUp"}, {}, 0.6f, "Guard"},
        {{"Win"}, {}, 3, "Win"},
        {{"Dead"}, {}, 3, "Dead"},
    };
    const Ref<Animator> animator = Spawn("luhua");
    animator->Play("Idle");
    for (const Beat& beat : fight) {
        for (const char* name : beat.set) animator->SetFlag(name, true);
        for (const char* name : beat.cleared) animator->SetFlag(name, false);
        StepSeconds(beat.seconds);
        ASSERT_EQ(animator->StateName(), beat.state) << "beat " << &beat - fight;
    }
}

TEST_F(RoosterAssetsTest, AMistakeInASpeciesNamesItsLine) {
    for (const std::string mistake :
         {R"(<Species model="a" like="nobody"/>)", R"(<Species model="a"><Parts tial="fan"/></Species>)",
          R"(<Species model="a"><Colors body="#12"/></Species>)"}) {
        Assets::AddText(AssetKind::Xml, "Test/Species", "<Roosters>\n" + mistake + "\n</Roosters>");
        try {
            LoadRoosterLooks("Test/Species");
            ADD_FAILURE() << "accepted " << mistake;
        } catch (const AssetError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("Test/Species.xml:2:")) << error.what();
        }
    }
}

}  // namespace
}  // namespace gf
