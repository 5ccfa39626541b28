/*
 * Plays the catching game in its own scene, from the entry buttons of the main screen to the
 * rooster that a caught egg yields. The fixture finishes the tutorial and enters the scene, and
 * tests that need known carriers and shots then replay single tutorial steps. A step started on
 * the dialog sets up the field, and one ended on the shoot controller fires the shot. Tables,
 * player data and the scripted random source are shared state, so the order of set-up, click and
 * stepping matters.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/MessageManager.h"
#include "minigames/catching/CatchMainUI.h"
#include "minigames/catching/CatchState.h"
#include "minigames/catching/field/CatchCockItem.h"
#include "minigames/catching/field/CatchDialog.h"
#include "minigames/catching/field/CatchModelOne.h"
#include "minigames/catching/sling/BulletController.h"
#include "minigames/catching/sling/ShootController.h"
#include "minigames/catching/sling/SlingWidget.h"
#include "model/rules/CatchRules.h"
#include "support/GameTest.h"
#include "tables/AllTables.h"
#include "village/ads/AdsTipDialog.h"

namespace gf {
namespace {

using ::testing::ElementsAre;

// Searches the whole tree under the scene root at each call. Call it again after a scene change or
// a new spawn instead of keeping the old result.
template <typename T>
Ref<T> The() {
    return Scenes::Root().GetComponentInChildren<T>();
}

// The constructor leaves the player at the entry buttons with the tutorial done. A test that needs
// another stage has to set it and enter the scene once more.
class CatchingTest : public GameTest {
protected:
    CatchingTest() {
        Enter(Constant::StartScene);
        FinishTutorial();
        Enter(Constant::CatchScene);
    }

    // As the tutorial does: the step's hold comes before the first spawn.
    static void EnterWildWith(const std::string& step) {
        The<CatchMainUI>()->StartGuideEvent("guide4030");
        The<CatchMainUI>()->ButtonClick("entry1");
        The<CatchDialog>()->StartGuideIndex(step);
        StepSeconds(1);
    }

    // Ending the step takes the place of the player's pull and release. Five seconds cover the
    // flight and its outcome, so callers can check the result at once.
    static void ShootAsGuided(const std::string& step) {
        The<ShootController>()->EndGuideIndex(step);
        StepSeconds(5);
    }

    // Raises the click itself, so the button's place on the screen does not matter. The dialog
    // must already be open.
    static void Press(const char* dialog, const std::string& button) {
        Scenes::Find(dialog)->FindDescendant(button)->GetComponent<Button>()->Clicked().Raise();
        StepSeconds(1);
    }

    static size_t CarrierCount() { return Scenes::FindComponents<CatchCockItem>().size(); }

    // The index is a place in the GuideCock array, not a species. The species found there is
    // compared with each rooster that the player owns.
    static bool OwnsGuideCock(int index) {
        const int species = StaticDataInterface::Configs.GetIntArrayDataById("GuideCock").at(index);
        return std::ranges::any_of(User().mCocks, [&](const auto& entry) { return entry.second->ID == species; });
    }
};

// The cases fit one halving for each step by which egg number plus slingshot quality falls short
// of 16: 12 + 2 is two short and gives 1/4, 9 + 1 is six short and gives 1/64. Powers of two are
// exact in a float, so plain equality works.
TEST_F(CatchingTest, TheChanceHalvesWithEachStepOfQuality) {
    EXPECT_EQ(EggOdds::CatchChance(15, 1), 1);
    EXPECT_EQ(EggOdds::CatchChance(12, 2), 0.25f);
    EXPECT_EQ(EggOdds::CatchChance(9, 1), 1 / 64.0f);
}

TEST_F(CatchingTest, AdTimeEggsAreTheBestUnlockedOrOneBetter) {
    const auto draws = [](int bestEgg) {
        const int level = StaticDataInterface::Catch.GetCatchLevelByEggID(bestEgg);
        Random::Game().Script({75, 76});
        // A braced list is evaluated from left to right, so the first draw gets 75 and the second
        // 76. That is the border: up to 75 the best unlocked egg comes, above it the next better
        // one, which has the lower number. For egg 9 both rolls give 9.
        return std::vector{EggOdds::DrawAdsTime(level), EggOdds::DrawAdsTime(level)};
    };
    EXPECT_THAT(draws(12), ElementsAre(12, 11));
    EXPECT_THAT(draws(9), ElementsAre(9, 9));
}

// A slingshot kind that has run out looks as any other on the rack; its count says 0.
TEST_F(CatchingTest, TheRackShowsEverySlingshotInItsOwnColours) {
    // With all props cleared and only 9001 handed out, the other kinds on the rack have run out.
    User().mProps.clear();
    User().UpdateProps(9001, 3);
    The<CatchMainUI>()->ButtonClick("entry1");
    StepSeconds(1);
    const auto widgets = Scenes::FindComponents<SlingWidget>();
    // Without widgets the loop below would check nothing and still pass.
    ASSERT_FALSE(widgets.empty());
    for (const SlingWidget* widget : widgets) {
        for (const Image* image : widget->GetNode().GetComponentsInChildren<Image>())
            EXPECT_FALSE(image->IsGreyed()) << image->GetNode().Path();
    }
}

// The spent projectile stays where it landed, faded out, until the next pull puts another in the pouch.
TEST_F(CatchingTest, AShotLeavesItsProjectileWhereItLandedUntilTheNextPull) {
    EnterWildWith("guide3010");
    ShootAsGuided("guide2050");
    ASSERT_TRUE(The<BulletController>()->IsCanEmit());
    // One projectile node serves every shot, so these references stay good across the next pull.
    const Node& bullet = The<BulletController>()->GetNode();
    const Image& pebble = *bullet.GetComponentInChildren<SpriteRenderer>();
    EXPECT_NEAR(glm::distance(Vec2(bullet.WorldPosition()), Vec2(0, 2.7f)), 0, 1e-5f);
    EXPECT_EQ(pebble.Alpha(), 0);

    // Pressing the middle of the shoot controller starts a pull. That alone must bring the
    // projectile back to the pouch, its parent's origin, and make it visible.
    Input::PushPointerDown(The<ShootController>()->GetNode().ScreenRect().Center());
    StepFrames();
    EXPECT_EQ(bullet.LocalPosition(), Vec3());
    EXPECT_EQ(pebble.Alpha(), 1);
}

// The pouch holds the projectile at (0, -4.3, -3). Seen from the world's origin, a shot at (0, 2.7) turns it by 97.1
// degrees, one at (3, 0) by 66.1, and one to the left of the middle as far the other way.
TEST_F(CatchingTest, TheProjectileTurnsByTheAngleThatItAndItsTargetMakeAtTheOrigin) {
    EnterWildWith("guide3010");
    BulletController& bullet = *The<BulletController>();
    for (const auto& [target, turn] :
         {std::pair(Vec2(0, 2.7f), 97.08f), {Vec2(3, 0), 66.13f}, {Vec2(-3, 0), -66.13f}}) {
        bullet.InitBullet();
        // The second argument has the shape of CatchDialog's ShootCallBack. This one reports that
        // it is done at once, so no egg is judged. The turn is read before any frame passes, so it
        // has to be set on emission.
        bullet.EmitBullet(
            Vec3(target, 0), [](Vec3, float, const std::function<void()>& done) { done(); }, [] {});
        EXPECT_NEAR(bullet.GetNode().Rotation(), turn, 0.01f) << target.x;
        StepSeconds(3);
        ASSERT_TRUE(bullet.IsCanEmit());
    }
}

// The change of look arrives during the pause, and it must not set the carrier walking before the
// field resumes.
TEST_F(CatchingTest, ACarrierWhoseLookChangesWhileItRestsWaitsOutAPauseAndWalksOn) {
    EnterWildWith("guide4063");
    // The reference is kept on purpose: it tests false once the carrier is destroyed, which the
    // last line relies on.
    const Ref<CatchCockItem> carrier = The<CatchCockItem>();
    const auto pose = [&] { return carrier->GetNode().GetComponentInChildren<Animator>()->StateName(); };
    ASSERT_TRUE(StepUntil([&] { return pose() != "Run"; }, 30, [&] { return "it runs on"; }));
    const Vec2 restingPlace = carrier->GetNode().WorldPosition();

    Catching::PauseField();
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CATCH_COCK_ITEM_CHANGE_GOLD);
    StepSeconds(3);
    EXPECT_EQ(Vec2(carrier->GetNode().WorldPosition()), restingPlace);

    Catching::ResumeField();
    StepSeconds(2);
    EXPECT_NE(Vec2(carrier->GetNode().WorldPosition()), restingPlace);
    StepSeconds(45);
    EXPECT_FALSE(carrier);
}

TEST_F(CatchingTest, APausedForbiddenAreaStandsStillWeatherClockIncluded) {
    // The constructor entered the scene at the earlier stage, so it is entered again for the new
    // one.
    SetStage(12003);
    Enter(Constant::CatchScene);
    The<CatchMainUI>()->ButtonClick("entry2");
    StepSeconds(1);
    const Text& clock = *Scenes::Find("mWeatherDownTime")->GetComponent<Text>();
    const size_t carriers = CarrierCount();

    Catching::PauseField();
    const std::string before = clock.GetText();
    // A running clock would pick up this value, so an unchanged text shows that the pause holds
    // it.
    User().mWeatherDownTime = 1234;
    StepSeconds(4);
    EXPECT_EQ(clock.GetText(), before);
    EXPECT_EQ(CarrierCount(), carriers);

    Catching::ResumeField();
    // Set afresh, so the expected text does not depend on the pause: 1234 seconds are 20 minutes
    // and 34 seconds.
    User().mWeatherDownTime = 1234;
    StepFrames();
    EXPECT_EQ(clock.GetText(), "20:34");
}

TEST_F(CatchingTest, AForbiddenAreaHeldByALessonLeavesItsWeatherClockAlone) {
    SetStage(12003);
    Enter(Constant::CatchScene);
    // The flag goes up before the area is entered, so the area is held from its first frame. Even
    // the refresh message must then leave the clock empty, and lowering the flag is enough to
    // start it.
    The<CatchDialog>()->mIsHasGuide = true;
    The<CatchMainUI>()->ButtonClick("entry2");
    StepSeconds(1);
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_WEATHER);
    StepFrames();
    const Text& clock = *Scenes::Find("mWeatherDownTime")->GetComponent<Text>();
    EXPECT_EQ(clock.GetText(), "");

    The<CatchDialog>()->mIsHasGuide = false;
    User().mWeatherDownTime = 1234;
    StepFrames();
    EXPECT_EQ(clock.GetText(), "20:34");
}

TEST_F(CatchingTest, TheSlingshotLessonMissesOnceAndThenCatches) {
    EnterWildWith("guide4031");
    // Read after the entry, so that only the shot can account for the difference.
    const int slings = User().GetPropsCount(9001);
    ShootAsGuided("guide4032");
    EXPECT_EQ(User().GetPropsCount(9001), slings - 1);
    EXPECT_EQ(CarrierCount(), 1u);
    EXPECT_TRUE(The<BulletController>()->IsCanEmit());

    The<CatchDialog>()->StartGuideIndex("guide4043");
    ShootAsGuided("guide4044");
    EXPECT_TRUE(OwnsGuideCock(4));
    Press("CatchCockInfoDialog", "ok");
    EXPECT_EQ(CarrierCount(), 0u);

    The<CatchDialog>()->StartGuideIndex("guide4063");
    StepFrames();
    EXPECT_EQ(CarrierCount(), 3u);
}

// A tutorial egg wears the look of an ordinary kind, so its rooster must be of a quality that kind can hatch, as the
// egg list and the slingshot chart tell it.
TEST_F(CatchingTest, ATutorialEggHatchesAQualityThatTheKindItWearsCanHatch) {
    // One slingshot for each of the four eggs, as every catch uses one up.
    User().UpdateProps(9001, 4);
    for (const int egg : {Constant::Guide_First_Egg_ID, Constant::Guide_Third_Egg_ID, Constant::Guide_Four_Egg_ID,
                          Constant::Guide_Five_Egg_ID}) {
        int64_t hatched = 0;
        // The new rooster's id comes through the callback and is read on the next line, so the
        // callback has to run before CatchEgg returns.
        ApiHelper::CatchEgg(egg, 9001, false, Catching::kWildMode, [&](int, int64_t uid, int, int) { hatched = uid; });
        const auto cock = User().FindCock(hatched);
        ASSERT_TRUE(cock) << "egg " << egg;
        EXPECT_THAT(StaticDataInterface::Egg.GetHatchQualities(CatchCockItem::ShownEggID(egg)),
                    testing::Contains(StaticDataInterface::Cocks.GetCock(cock->ID)->Quality))
            << "egg " << egg;
    }
}

TEST_F(CatchingTest, TheFreeBonusHandsOutTheTutorialsRoosters) {
    User().UpdateProps(9001, 5);
    EnterWildWith("guide4020");
    ShootAsGuided("guide4040");
    Press("CatchCockInfoDialog", "ok");
    The<CatchModelOne>()->ButtonClick("adsEgg");
    StepSeconds(1);
    The<AdsTipDialog>()->ButtonClick("confirm");
    StepSeconds(1);

    for (const int index : {5, 6}) {
        // Checked beforehand, so that owning the rooster afterwards can only come from this catch.
        ASSERT_FALSE(OwnsGuideCock(index));
        // Reports a hit at the carrier's own position, without pulling the slingshot. The carrier
        // is looked up again in each round.
        The<CatchDialog>()->ShootCallBack(The<CatchCockItem>()->GetNode().WorldPosition(), 2, [] {});
        StepSeconds(4);
        EXPECT_TRUE(OwnsGuideCock(index));
        Press("CatchCockInfoDialog", "ok");
    }
}

}  // namespace
}  // namespace gf
