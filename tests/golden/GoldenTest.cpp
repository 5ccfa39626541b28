// Fixed seeds, and the fingerprints of what they played. The rules are single-precision arithmetic in a fixed order,
// so every build on every machine must play these the same to the last bit; a compiler, C library or physics engine
// that does otherwise fails here. A deliberate change of the rules changes the values too: check that the change
// meant it, and copy in the ones that the failure reports.
#include <fmt/format.h>

#include "combat/FightTest.h"
#include "combat/engine/rooster/DamageRule.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "minigames/catching/CatchMainUI.h"
#include "minigames/catching/field/CatchCockItem.h"
#include "minigames/catching/sling/ShootController.h"
#include "model/records/CockInfo.h"
#include "playtest/Trace.h"
#include "playtest/duels/Duel.h"
#include "support/GameTest.h"
#include "tables/AllTables.h"

namespace gf {
namespace {

std::string Hex(uint64_t value) {
    return fmt::format("{:#018x}", value);
}

CockInfo Rooster(int species, int level, float growth, std::vector<CockTalentInfo> talents) {
    CockInfo rooster;
    rooster.ID = species;
    rooster.level = level;
    rooster.SetAllGrowth(growth);
    rooster.talents = std::move(talents);
    return rooster;
}

class GoldenDuelTest : public EngineTest {
protected:
    GoldenDuelTest() {
        WireGame();
        StaticDataInterface::Init();
    }
};

// A campaign fight between unequal roosters, so that the balance of fight power, the talents, the computer's choices
// and the bodies' collisions all take part.
TEST_F(GoldenDuelTest, ACampaignDuel) {
    using enum Brav::Combat::AIDifficultyLevel;
    DuelSetup setup;
    setup.roosters = {Rooster(1503, 18, 160, {{"LiZhua", 2}, {"TieTou", 1}}),
                      Rooster(1404, 14, 120, {{"DouJiYan", 3}, {"BuDao", 1}})};
    setup.difficulty = {Normal, Diffcult};
    setup.seed = 20240611;
    const DuelOutcome outcome = PlayDuel(setup);
    EXPECT_TRUE(outcome.isWin.has_value());
    EXPECT_THAT(outcome.violations, ::testing::IsEmpty());
    EXPECT_EQ(Hex(outcome.trace), "0x822136a1e307fd8d") << outcome.seconds << " s";
}

class GoldenRuleTest : public Brav::Combat::FightTest {};

// The rule over a grid of its inputs: a fight meets only some of them, and truncation to whole points and the rolls
// against the chances hide most small changes there.
TEST_F(GoldenRuleTest, TheDamageRule) {
    namespace Rule = Brav::Combat::DamageRule;
    using enum Brav::Combat::AttributeType;
    Trace trace;
    for (int raw = 1; raw <= 4000; raw += 7) {
        for (int defense = 0; defense <= 1500; defense += 11) trace.Add(Rule::AfterDefense(raw, defense));
    }
    for (int own = 100; own <= 40000; own += 97) {
        for (int opponent = 100; opponent <= 40000; opponent += 131) {
            trace.Add(Rule::BalanceFactor(static_cast<float>(own), static_cast<float>(opponent)));
        }
    }

    StartFight();
    const auto& attacker = *mSelf->mAttributeComponent;
    const auto& defender = *mEnemy->mAttributeComponent;
    for (const int momentum : {0, 40, 100, 250}) {
        Set(mSelf, MomentumBase, momentum);
        for (int hp = 1; hp <= kHp; hp += 37) {
            Set(mEnemy, Hp, hp);
            for (const float hpBefore : {0.2f, 0.55f, 0.9f}) {
                trace.Add(Rule::StandUpChance(attacker, defender, hpBefore));
                for (int damage = 1; damage < 600; damage += 23) {
                    trace.Add(Rule::FallChance(attacker, defender, damage, hpBefore));
                }
            }
        }
    }
    EXPECT_EQ(Hex(trace.Value()), "0x1578577313923d11");
}

class GoldenCatchTest : public GameTest {
protected:
    // The eggs of the carriers that come out in the first seconds of a round in the wild field. With `restsOtherwise`,
    // the carriers swap their rest animations, and with them how long they rest.
    static std::vector<int> EggsComingOut(bool restsOtherwise) {
        Enter(Constant::StartScene);
        FinishTutorial();
        // Four kinds of egg are out at this level.
        User().mCatchLevel = 7;
        Enter(Constant::CatchScene);
        Scenes::Root().GetComponentInChildren<CatchMainUI>()->ButtonClick("entry1");

        std::vector<int> eggs;
        std::set<std::pair<uint32_t, uint32_t>> seen;
        for (int frame = 0; frame < std::lround(14 / Engine::kFrameTime); ++frame) {
            StepFrames();
            for (const Ref<CatchCockItem>& carrier : Scenes::FindComponents<CatchCockItem>()) {
                const ObjectId id = carrier->Id();
                if (!seen.insert({id.slot, id.generation}).second) continue;
                eggs.push_back(carrier->EggID);
                if (restsOtherwise) {
                    std::ranges::reverse(Fields::Of(*carrier).Find("mAnimNames")->As<std::vector<std::string>>());
                }
            }
        }
        return eggs;
    }
};

// Where the carriers walk and how they rest is only a look: the same seed brings out the same eggs however they do.
const std::vector<int> kEggsComingOut{12, 12, 12, 12, 13, 14, 15, 12};

TEST_F(GoldenCatchTest, TheEggsThatComeOut) {
    EXPECT_THAT(EggsComingOut(false), ::testing::ElementsAreArray(kEggsComingOut));
}

TEST_F(GoldenCatchTest, CarriersThatRestOtherwiseBringOutTheSameEggs) {
    EXPECT_THAT(EggsComingOut(true), ::testing::ElementsAreArray(kEggsComingOut));
}

// One round in the wild field: where the carriers walk, one shot at the first of them, the flight of the camera that
// follows it, and what was caught.
TEST_F(GoldenCatchTest, ARoundInTheWildField) {
    Enter(Constant::StartScene);
    FinishTutorial();
    User().UpdateProps(9001, 5);
    Enter(Constant::CatchScene);
    Scenes::Root().GetComponentInChildren<CatchMainUI>()->ButtonClick("entry1");

    Trace trace;
    const auto play = [&](float seconds) {
        for (int frame = 0; frame < std::lround(seconds / Engine::kFrameTime); ++frame) {
            StepFrames();
            for (const Ref<CatchCockItem>& carrier : Scenes::FindComponents<CatchCockItem>()) {
                const Vec2 place = carrier->GetNode().WorldPosition();
                trace.Add(carrier->EggID), trace.Add(place.x), trace.Add(place.y);
            }
            const Ref<Camera> camera = Camera::Main();
            const Vec2 view = camera->GetNode().WorldPosition();
            trace.Add(view.x), trace.Add(view.y), trace.Add(camera->ViewSize());
        }
    };
    play(6);
    const auto carriers = Scenes::FindComponents<CatchCockItem>();
    ASSERT_FALSE(carriers.empty());
    const Ref<ShootController> sling = Scenes::Root().GetComponentInChildren<ShootController>();
    const Vec2 target = carriers.front()->GetNode().WorldPosition();
    Drag(sling->GetNode().ScreenRect().Center(), Camera::WorldToScreen(sling->PouchFor(target)));
    play(8);

    trace.Add(static_cast<int>(User().mCocks.size())), trace.Add(User().GetPropsCount(9001));
    EXPECT_EQ(Hex(trace.Value()), "0xdc37b851091c8ddd");
}

}  // namespace
}  // namespace gf
