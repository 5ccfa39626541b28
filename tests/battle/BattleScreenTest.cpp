/*
 * Plays the battle scene as a player would, from the panel before the match through the rounds to
 * the result, in both campaign and PvP. The fixture sets up a player past the tutorial; its
 * helpers enter the scene, press buttons by node name and step time until the fight runs. Tests
 * then reach into the shared BattleContext and RunningManager to force a knock-out or read the
 * outcome. What is saved for the player, the stage key or the PvP score, shows whether a fight was
 * settled.
 */
#include "battle/BattleManager.h"
#include "battle/FightCockInfo.h"
#include "battle/campaign/SelectTalentDialog.h"
#include "battle/controls/PlayerController.h"
#include "battle/flow/BattleDialog.h"
#include "battle/flow/Recommendation.h"
#include "battle/hud/BattleAnim.h"
#include "combat/engine/BattleContext.h"
#include "combat/engine/rooster/CustomAIComponent.h"
#include "combat/engine/rooster/CustomBehaviorComponent.h"
#include "combat/engine/units/AttributeComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/DialogManager.h"
#include "model/records/CockInfo.h"
#include "model/rules/CampaignRules.h"
#include "model/rules/CockRules.h"
#include "model/rules/PvpRules.h"
#include "model/run/RunningManager.h"
#include "support/GameTest.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"
#include "widgets/TalentWidget.h"

namespace gf {
namespace {

using namespace Brav::Combat;

// The battle scene of a player who has finished the tutorial.
class BattleScreenTest : public GameTest {
protected:
    BattleScreenTest() {
        Enter(Constant::StartScene);
        FinishTutorial();
        // A stage key is the chapter times 1000 plus the level, so 1002 is level 2 of chapter 1,
        // the one that StartCampaignFight enters.
        SetStage(1002);
    }

    static BattleDialog& Screen() { return *Scenes::FindComponents<BattleDialog>().at(0); }
    static BattleContext& Battle() { return *BattleContext::Instance; }
    static CustomBehaviorComponent& Rooster() { return BehaviorOf(*Battle().mPlayerUnit); }
    static bool IsFighting() { return Screen().mBattleProgressType == BattleProgressType::Fighting; }
    static void Press(std::string_view name) { Tap(*Scenes::Find(name)); }

    // A failed ASSERT leaves only this method, and the calling test goes on.
    static void AwaitFight() { ASSERT_TRUE(StepUntil(IsFighting, 10)); }

    // The opponent stands still.
    static void StartCampaignFight() {
        ApiHelper::EntryBattle(1, 2);
        Enter(Constant::BattleScene);
        // Switched off after the scene is entered and before the match starts, so that the
        // opponent has no time to act.
        Battle().mIsAIEnable = false;
        Press("startMatch");
        AwaitFight();
    }

    // The first of the player's roosters carries `talents`.
    static void StartPvpMatch(std::vector<CockTalentInfo> talents = {}) {
        RunningManager& run = *RunningManager::Instance;
        for (const int species : {1301, 1401, 1402}) {
            ApiHelper::ReceiveCatchCock(species, 0, GainCockPath{}, CockKindType::None, 100,
                                        [&](int, int64_t uid) { run.PvpMyCocks.push_back(*User().FindCock(uid)); });
        }
        // Copied before the talents are handed out, so the opponents are the same three roosters
        // without them.
        run.PvpEnemyCocks = run.PvpMyCocks;
        // The line-up holds copies of the player's roosters, so the talents must go to both the
        // owned rooster and its copy. They are moved only at the second use.
        User().FindCock(run.PvpMyCocks.front().UID)->talents = talents;
        run.PvpMyCocks.front().talents = std::move(talents);
        run.CurBattleType = BattleType::Pvp;
        User().mPvpInfo->pvpScore = 500;
        ApiHelper::StartPvpFight();
        Enter(Constant::BattleScene);
        Battle().mIsAIEnable = false;
    }

    static void EndRound(bool isWin) {
        (isWin ? Battle().mEnemyTeamList : Battle().mSelfTeamList).at(0)->mIsDead = true;
        // The knock-out is only a flag until the battle has had some frames to act on it.
        StepFrames(3);
    }

    static void AskToExit() {
        Press("exit");
        StepSeconds(0.6f);
    }
};

TEST(RecommendationTest, SavesTheStrongestForLaterLevels) {
    struct Case {
        std::vector<SortCock> cocks;
        int levelCount;
        size_t expected;
    };
    // Each list runs from the strongest down. In the first case 100 is the smallest margin not
    // below zero, so index 1 is expected and 300 is kept for later. In the third, 100 would match
    // too, but with a count of 2 there is nothing to save for, and index 0 is expected.
    const Case cases[] = {
        {{{300}, {100}, {-100}, {-300}}, 10, 1},  // The weakest that still matches.
        {{{300}, {100}, {0}}, 10, 2},             // A draw matches.
        {{{300}, {100}, {-100, true}}, 2, 0},     // One level is left.
        {{{300, true}, {-100}, {-300}}, 5, 1},    // None matches.
        {{{300, true}, {100, true}}, 5, 0},       // None is free.
    };
    for (const Case& c : cases) EXPECT_EQ(RecommendCock(c.cocks, c.levelCount), c.expected) << &c - cases;
}

TEST_F(BattleScreenTest, MoraleBoostsTheFightRecordOnceItIsRecomputed) {
    FightCockInfo cock(*User().mCocks.begin()->second);
    const float plain = cock.GetRealData()->attack;
    cock.mIsBoostMorale = true;
    // The record keeps its computed data, so the flag alone changes nothing until ClearRealData
    // drops them.
    EXPECT_EQ(cock.GetRealData()->attack, plain);
    cock.ClearRealData();
    EXPECT_NEAR(cock.GetRealData()->attack, plain * 1.1f, plain * 0.002f);
}

TEST_F(BattleScreenTest, OffersOnlyTheCardsThatTheRoosterLacks) {
    // Asking for far more cards than there are yields the whole pool, which then serves as the
    // talents of a rooster that lacks none.
    auto owned = SelectTalentDialog::DrawOffer({}, 1000);
    ASSERT_GT(owned.size(), 3u);
    EXPECT_THAT(SelectTalentDialog::DrawOffer(owned, 3), testing::IsEmpty());

    int answers = 0;
    Enter(Constant::MainScene);
    DialogManager::Instance->CreateDialog(Constant::GameSelectTalentDialog,
                                          {{"CurTalents", owned}, {"Callback", [&] { ++answers; }}});
    StepSeconds(1);
    // Nothing was pressed: with no card to offer, the dialog must answer by itself, and just once,
    // or its caller would wait for ever.
    EXPECT_EQ(answers, 1);

    const std::string lacking = owned.back().talentID;
    owned.pop_back();
    // Three cards are asked for, but only the one taken out of the owned list may come.
    EXPECT_THAT(SelectTalentDialog::DrawOffer(owned, 3),
                testing::ElementsAre(testing::Field(&CockTalentInfo::talentID, lacking)));
}

TEST_F(BattleScreenTest, TheJoystickHasADeadZoneAndFollowsOneFinger) {
    StartCampaignFight();
    const Vec2 stick = Scenes::Find("Joystick")->ScreenPosition();
    // Moves a finger to `push` right of the stick's middle and answers how far the rooster walks
    // in 0.3 s, negative to the left. The finger stays there for the next call.
    const auto walked = [&](float push, int finger) {
        const float from = Battle().mPlayerUnit->mPosition().x;
        Input::PushPointerMove(stick + Vec2(push, 0), finger);
        StepSeconds(0.3f);
        return Battle().mPlayerUnit->mPosition().x - from;
    };
    Input::PushPointerDown(stick, 0);
    // The second finger lands on the stick while the first holds it, and must be ignored when it
    // moves.
    Input::PushPointerDown(stick, 1);
    EXPECT_GT(walked(300, 0), 0.2f);
    // Pushes of 19 and 20 lie on either side of the dead zone's edge: the first must stop the
    // rooster, the second set it walking left.
    EXPECT_NEAR(walked(-19, 0), 0, 0.1f);
    EXPECT_NEAR(walked(80, 1), 0, 0.001f);
    EXPECT_LT(walked(-20, 0), -0.2f);
    Input::PushPointerUp(stick, 0);
    StepFrames(2);
    EXPECT_FALSE(Rooster().mCurMoveExecution);
}

TEST_F(BattleScreenTest, TheButtonNeedsTheOpponentInReachAndTheKeysDoNot) {
    StartCampaignFight();
    Rooster().mNormalAttackList = {AttackType::NormalAttack, AttackType::JumpAttack};
    Press("Attack");
    EXPECT_EQ(Rooster().mAttackType, AttackType::None);
    // A refused press must not use up a turn in the list of attacks.
    EXPECT_EQ(BattleManager::Instance->mPlayerController->mNormalAttackIndex, 0u);

    Battle().mIsAIEnable = true;
    Input::PushKey(Key{'2'}, true);
    StepFrames();
    EXPECT_EQ(Rooster().mAttackType, AttackType::HeavyAttack);
}

TEST_F(BattleScreenTest, TheAttackIconsKeepTheirOrderUntilTheAttackIsOver) {
    StartCampaignFight();
    // Two different attacks, so that a change of turn shows as a change of picture.
    Rooster().mNormalAttackList = {AttackType::JumpAttack, AttackType::NormalAttack};
    StepFrames();
    const auto icon = Scenes::Find("mSkillIcon1")->GetComponent<Image>();
    const Sprite jump = icon->GetSprite();
    // Attacks through the controller and not the button, which would refuse while the opponent is
    // out of reach.
    BattleManager::Instance->mPlayerController->PlayerAttack();
    Rooster().OnAttack(Vec2(0));
    StepFrames(3);
    EXPECT_EQ(icon->GetSprite(), jump);
    StepSeconds(2);
    EXPECT_NE(icon->GetSprite(), jump);
}

TEST_F(BattleScreenTest, SkippingWinsOnlyInADeveloperBuildAndNeverADecidedFight) {
    // The lost fight comes first because it must leave the stage at 1002; the skipped win after it
    // then moves on to 1003.
    for (const bool isLost : {true, false}) {
        StartCampaignFight();
        if (isLost) Screen().OnGameOver(false);
        ASSERT_EQ(IsShown("mSkipButton"), BuildInfo::IsDeveloperBuild());
        if (!BuildInfo::IsDeveloperBuild()) return;
        Press("mSkipButton");
        EXPECT_EQ(User().GetStageKey(), isLost ? 1002 : 1003);
    }
}

TEST_F(BattleScreenTest, TheOpponentsTemperComesFromTheProgressNotFromTheLevelFought) {
    const auto temperAt = [](int stageKey) {
        const auto* level = StaticDataInterface::GameLevel.GetGameLevel(stageKey / 1000, stageKey % 1000);
        return static_cast<AIDifficultyLevel>(level->AIDifficulty);
    };
    // If both levels had the same temper, the loop below could not tell which of them was used.
    ASSERT_NE(temperAt(1002), temperAt(30005));
    for (const int progress : {1002, 30005}) {
        SetStage(progress);
        // Level 1-2 is fought both times. With progress 30005, chapter 30 level 5, the temper must
        // therefore come from a level other than the one fought.
        RunningManager::Instance->GameGroupID = 1;
        RunningManager::Instance->GameLevelID = 2;
        Enter(Constant::BattleScene);
        Screen().StartFight();
        EXPECT_EQ(AIOf(*Battle().mEnemyTeamList.at(0)).mAIDifficultyLevel, temperAt(progress));
    }
}

TEST_F(BattleScreenTest, ANewPlayersFirstFightHasNoPanelAndNoClock) {
    SetStage(1001);
    User().mFinishedGuideGroupList.clear();
    Enter(Constant::BattleScene);
    EXPECT_FALSE(IsShown("MatchPanel"));
    EXPECT_FALSE(Screen().GetNode().FindDescendant("Roster")->IsActive());
    EXPECT_EQ(Screen().GetNode().FindDescendant("FightScreen")->GetComponent<OpacityGroup>()->Alpha(), 1);
    EXPECT_FALSE(IsShown("Skill"));
    ASSERT_EQ(Battle().AllUnits().size(), 2u);
    // There is no panel with a start button to press here, so the fight is started directly.
    Screen().StartFight();
    StepSeconds(2);
    EXPECT_TRUE(IsFighting());
    EndRound(true);
    EXPECT_EQ(User().GetStageKey(), 1002);
}

// The panels move with the tween library's own ease where the animations name none, and the round banner waits
// hidden off to the right.
TEST_F(BattleScreenTest, ThePanelAnimationsTakeNoEaseOfTheirOwn) {
    ApiHelper::EntryBattle(1, 2);
    Enter(Constant::BattleScene);
    const Ref<Node> banner = Screen().GetNode().FindDescendant("mReadyRound");
    const Ref<Node> icon = Screen().GetNode().FindDescendant("mStartIcon");
    EXPECT_FALSE(banner->IsActive());
    EXPECT_EQ(banner->LocalPosition(), Vec3(1050, 0, 0));

    // The icon grows to 1.2 and then to 2 without ever overshooting and shrinking back.
    BattleAnim& anim = *Scenes::FindComponents<BattleAnim>().at(0);
    anim.StartMatch([] {});
    float scale = 0;
    // 44 steps of 0.05 s cover 2.2 s, enough for both growths. An ease that overshot 1.2 or 2
    // would have to shrink back, and some step would then be smaller than the one before.
    for (int step = 0; step < 44; ++step) {
        StepSeconds(0.05f);
        EXPECT_GE(icon->LocalScale().x, scale) << step;
        scale = icon->LocalScale().x;
    }
    EXPECT_EQ(scale, 2);

    // The banner slides in and out in a second each; then the icon fades out in 0.7, ending gently: by half the
    // time, most of it is gone.
    anim.StartRoundFight(
        0, [] {}, [] {});
    // One second in, one out and half of the 0.7 s fade make 2.35 s. An even fade would leave half
    // of the icon; less than that shows that it slows towards its end.
    StepSeconds(2.35f);
    EXPECT_LT(icon->GetComponent<Image>()->Alpha(), 0.5f);
}

TEST_F(BattleScreenTest, TheCountdownLosesTheFight) {
    StartCampaignFight();
    // The length comes from the game's settings, so the test keeps to it if it is changed. The
    // fight must still run a second before the end and be lost by the time 4 more have passed.
    StepSeconds(StaticDataInterface::Configs.GetFloatDataById("BattleDownTime") - 1);
    EXPECT_TRUE(IsFighting());
    StepSeconds(4);
    EXPECT_TRUE(IsShown("Lose"));
    EXPECT_EQ(User().GetStageKey(), 1002);
}

// The countdown and the skill's cool-down show a new number every second; their digits are made while the fight screen
// comes in, so that no frame of the fight waits for a letter.
TEST_F(BattleScreenTest, TheFightsNumbersAreMadeBeforeItStarts) {
    Window window({.width = 540, .height = 960, .offscreen = true});
    // The draw list is built after every frame, as in the running game, so that the window meets
    // each number as it appears.
    const auto play = [&window](float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            StepFrames();
            window.BuildDrawList();
        }
    };
    ApiHelper::EntryBattle(1, 2);
    Enter(Constant::BattleScene);
    Battle().mIsAIEnable = false;
    play(0.5f);
    Press("startMatch");
    play(4);
    ASSERT_TRUE(IsFighting());
    // Counted once the fight runs: from here on a single new letter fails the test.
    const int letters = window.LettersMade();
    // Starts the cool-down, so that its numbers change along with the countdown's.
    Press("Skill");
    play(12);
    EXPECT_TRUE(IsShown("Skill"));
    EXPECT_EQ(window.LettersMade(), letters);
}

// The fighters' hits, knock-downs and clips show pictures first seen in the fight, at the sizes that their clips pass
// through; all are made while the fight screen comes in.
TEST_F(BattleScreenTest, TheFightsPicturesAreMadeBeforeItStarts) {
    Window window({.width = 540, .height = 960, .offscreen = true});
    const auto play = [&window](float seconds) {
        // Stops as soon as the reward appears, because pictures first shown with it are not the
        // fight's.
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !IsShown("oneGold"); ++frame) {
            StepFrames();
            window.BuildDrawList();
        }
    };
    ApiHelper::EntryBattle(1, 2);
    Enter(Constant::BattleScene);
    play(0.5f);
    Press("startMatch");
    play(4);
    ASSERT_TRUE(IsFighting());
    const int pictures = window.PicturesMade();
    // The opponent's AI is left as the scene sets it, so that both sides can bring up their clips.
    // The fight is watched for up to 40 s or until it ends.
    for (int second = 0; second < 40 && IsFighting(); ++second) play(1);
    EXPECT_EQ(window.PicturesMade(), pictures);
}

// The knock-out waits under the question, and is won at cancel.
TEST_F(BattleScreenTest, TheExitQuestionHoldsTheFightUntilItIsAnswered) {
    StartCampaignFight();
    AskToExit();
    EndRound(true);
    StepSeconds(4);
    // Four seconds would be enough for the reward to come, as the same wait after the cancel
    // shows.
    EXPECT_FALSE(IsShown("oneGold"));
    Press("PopCancel");
    StepSeconds(4);
    EXPECT_TRUE(IsShown("oneGold"));
}

TEST_F(BattleScreenTest, OnlyTheFirstAnswerToTheReviveOfferCounts) {
    StartCampaignFight();
    std::vector<bool> answers;
    DialogManager::Instance->CreateDialog(Constant::BattleRebornDialog,
                                          {{"Callback", [&](bool isReborn) { answers.push_back(isReborn); }}});
    // The last tick would fall into the closing animation.
    const auto clock = Scenes::Find("mColddown")->GetComponent<Text>();
    ASSERT_TRUE(
        StepUntil([&] { return clock->GetText() == "1"; }, 30, [&] { return "the clock shows " + clock->GetText(); }));
    // Closes the offer in its last second, then steps past the moment when the clock would run
    // out. A second answer from the clock would show in the list.
    StepSeconds(0.9f);
    Press("Close");
    StepSeconds(2);
    EXPECT_THAT(answers, testing::ElementsAre(false));
}

TEST_F(BattleScreenTest, PvpBadgesStandFourToARowAboveTheLineUps) {
    const char* ids[] = {"LiZhua", "KuaiZui", "TieTou", "FeiMaoTui", "DouJiYan"};
    std::vector<CockTalentInfo> talents;
    for (const char* id : ids) talents.push_back({id, 1});
    StartPvpMatch(talents);
    AwaitFight();

    std::vector<Rect> badges;
    for (const auto& badge : Scenes::Find("Self")->GetComponentsInChildren<TalentWidget>()) {
        // Badges that are present but hidden take no place on the screen and would upset the
        // count.
        if (badge->GetNode().IsActiveInHierarchy()) badges.push_back(badge->GetNode().ScreenRect());
    }
    ASSERT_EQ(badges.size(), std::size(ids));
    const Rect screen = Scenes::Find("Canvas")->ScreenRect();
    for (size_t i = 0; i < badges.size(); ++i) {
        // i / 4 * 4 is the first badge of the row: 3 gives 0, while 4 gives 4 and so starts the
        // second row.
        EXPECT_NEAR(badges[i].Center().y, badges[i / 4 * 4].Center().y, 0.5f) << i;
        // A badge cut by its overlap with the screen stays the same only if it lies wholly inside.
        EXPECT_EQ(badges[i].Intersection(screen), badges[i]) << i;
    }
    // Screen heights grow upwards, so the lowest edge of the badges must lie above the top of both
    // line-ups.
    const float badgesEnd = std::ranges::min(badges, {}, [](const Rect& badge) { return badge.min.y; }).min.y;
    for (const char* lineUp : {"MyLineUp", "EnemyLineUp"})
        EXPECT_LT(Scenes::Find(lineUp)->ScreenRect().max.y, badgesEnd);
}

TEST_F(BattleScreenTest, APvpMatchRunsFiveRoundsAndIsSettledOnce) {
    StartPvpMatch();
    EXPECT_FALSE(BattleManager::Instance->mPlayerController->IsEnableAttack());
    // Set before the first fight and checked two rounds later, to show that the turn outlives a
    // change of rooster.
    BattleManager::Instance->mPlayerController->mNormalAttackIndex = 1;
    AwaitFight();
    EndRound(false);
    AwaitFight();
    EndRound(false);

    // The start icon shows in every round, and the new rooster's attacks follow the carried-over turn.
    const auto icon = Scenes::Find("mStartIcon")->GetComponent<Image>();
    // Waits until the last round's icon has shrunk away, so that the opacity read next is not that
    // of a fight just begun.
    ASSERT_TRUE(StepUntil([&] { return icon->GetNode().LocalScale().x <= 0; }, 10));
    EXPECT_EQ(icon->Alpha(), 1);
    AwaitFight();
    EXPECT_EQ(Screen().MyCockUid, RunningManager::Instance->PvpMyCocks[2].UID);
    EXPECT_EQ(Scenes::Find("mSkillIcon1")->GetComponent<Image>()->GetSprite(),
              Sprite::Load(fmt::format("Res/Skill/Attack/attack_{}", Code(Rooster().mNormalAttackList[1]))));

    AttributeComponent& attributes = *Battle().mPlayerUnit->mAttributeComponent;
    // The rooster wins at a quarter of its HP and must enter the next round with that share, give
    // or take 0.02.
    attributes.Set(AttributeType::Hp, attributes[AttributeType::MaxHP] / 4);
    EndRound(true);
    AwaitFight();
    EXPECT_NEAR(Battle().mPlayerUnit->mAttributeComponent->HpFraction(), 0.25f, 0.02f);
    EndRound(true);
    AwaitFight();
    // Two losses and two wins leave the match open, so the score must not have moved yet.
    EXPECT_EQ(User().mPvpInfo->pvpScore, 500);

    // The last round waits under the question; once it is won, nothing is left to give up.
    AskToExit();
    EndRound(true);
    EXPECT_EQ(User().mPvpInfo->pvpScore, 500);
    Press("PopCancel");
    StepFrames(3);
    // The third win settles the match. The score is kept here so that a second settlement, by the
    // exit button or by time passing, would show as a difference.
    const int64_t score = User().mPvpInfo->pvpScore;
    EXPECT_GT(score, 500);
    AskToExit();
    EXPECT_FALSE(IsShown("PopRoot"));
    StepSeconds(1);
    EXPECT_EQ(User().mPvpInfo->pvpScore, score);
    EXPECT_EQ(Scenes::CurrentName(), Constant::BattleScene);
}

}  // namespace
}  // namespace gf
