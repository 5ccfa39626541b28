/*
 * Runs the atlas's skill demonstrations through AtlasDialog and watches the fight they hold in the
 * shared BattleContext. The fixture enters the sample scene and keeps its dialog; Demonstrate
 * starts a fight for one rooster, and the tests then read the first unit of each team. A restart
 * shows in a view reference, taken beforehand, that has turned false.
 */
#include <optional>
#include <set>
#include <utility>

#include "care/atlas/AtlasDialog.h"
#include "combat/engine/BattleContext.h"
#include "combat/engine/rooster/CustomBehaviorComponent.h"
#include "combat/engine/rooster/CustomGameUnitView.h"
#include "combat/engine/units/AttributeComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "support/ScreenTest.h"
#include "tables/AllTables.h"

namespace gf {
namespace {

using namespace Brav::Combat;

class AtlasTest : public ScreenTest {
protected:
    AtlasTest() {
        Enter(Constant::SampleScene);
        mAtlas = Scenes::FindComponents<AtlasDialog>().at(0);
    }

    void Demonstrate(int cockID) {
        mAtlas->ResetBattle(cockID, StaticDataInterface::Cocks.GetCock(cockID)->Skill, true);
    }
    // Looked up at each call, so that after a restart it gives the unit now in the team.
    static UnitEntity& Caster() { return *BattleContext::Instance->mSelfTeamList.at(0); }
    static UnitEntity& Target() { return *BattleContext::Instance->mEnemyTeamList.at(0); }
    static bool IsTargetHurt() { return Target().mAttributeComponent->HpFraction() < 1; }

    Ref<AtlasDialog> mAtlas;
};

// The two always begin at the arena's marks, whatever the skill's reach: a cast that cannot reach is simply not made,
// and the fight restarts all the same.
TEST_F(AtlasTest, EveryDemonstrationBeginsAtTheArenaMarksAndRestarts) {
    std::set<std::string> shown;
    std::optional<std::pair<float, float>> marks;
    for (const Static_Cock_t* species : StaticDataInterface::Cocks.GetAllSampleCocks()) {
        // Species can share a skill. Each skill is shown once, by the first species that has it,
        // and the set's size can then be held against the skill table.
        if (!shown.insert(species->Skill).second) continue;
        SCOPED_TRACE(species->Skill);
        Demonstrate(species->ID);
        StepSeconds(0.1f);
        const Ref<CustomGameUnitView> caster = ViewOf(Caster());
        const std::pair starts(caster->GetNode().WorldPosition().x, ViewOf(Target())->GetNode().WorldPosition().x);
        // The first skill's places become the marks for all later ones.
        if (!marks) marks = starts;
        EXPECT_FLOAT_EQ(starts.first, marks->first);
        EXPECT_FLOAT_EQ(starts.second, marks->second);
        // The restart counts three seconds of scaled time after the cast, which a hit's pause may stretch.
        StepSeconds(5);
        EXPECT_FALSE(caster) << "the fight restarts after the cast";
    }
    EXPECT_EQ(shown.size(), StaticDataInterface::Skill.GetAllData().size());
}

TEST_F(AtlasTest, ADemonstrationLoopsUntilItIsEnded) {
    constexpr int kFireballer = 1402;
    Demonstrate(kFireballer);
    StepSeconds(0.7f);
    const Ref<CustomGameUnitView> first = ViewOf(Caster());
    Demonstrate(kFireballer);
    StepSeconds(3);
    EXPECT_TRUE(first) << "asking for the running demonstration must not restart it";

    // This makes 4.5 seconds since the first request. The first fight has given way to a second
    // whose target is still unhurt, and three seconds later that one has been hit too.
    StepSeconds(0.8f);
    EXPECT_FALSE(first);
    EXPECT_FALSE(IsTargetHurt());
    EXPECT_EQ(Scenes::FindComponents<CustomGameUnitView>().size(), 2);
    StepSeconds(3);
    EXPECT_TRUE(IsTargetHurt());

    mAtlas->EndBattle();
    StepSeconds(3.5f);
    // The loop has stopped: the caster is 1501, not the demonstrated 1402, and the target has lost
    // nothing.
    EXPECT_EQ(ViewOf(Caster())->mSID, 1501);
    EXPECT_FALSE(IsTargetHurt());
}

}  // namespace
}  // namespace gf
