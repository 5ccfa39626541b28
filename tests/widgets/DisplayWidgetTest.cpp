/*
 * Checks what the small display widgets show: item icons, rooster cards, talent badges, the reward
 * dialog and the flying gains. Most tests build one widget from its template, feed it data and
 * read back the text, colour, sprite or visibility of its named parts. Several feed the same
 * widget twice, because a recycled widget must not keep anything from what it showed before. The
 * tests of gains go through ApiHelper instead and look at the nodes that ShowRewardComponent has
 * as children.
 */
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "model/records/CockInfo.h"
#include "model/records/RewardInfo.h"
#include "model/rules/CockRules.h"
#include "model/rules/ResourceRules.h"
#include "support/ScreenTest.h"
#include "tables/GameEnums.h"
#include "widgets/CockCard.h"
#include "widgets/CockItem.h"
#include "widgets/PropsWidget.h"
#include "widgets/ReceiveRewardDialog.h"
#include "widgets/SampleCockItem.h"
#include "widgets/ShowRewardComponent.h"
#include "widgets/TalentWidget.h"

namespace gf {
namespace {

// An item that the player of these tests does not own at first, which is why a cost of three of it
// reads "0/3".
constexpr int kGrain = 2101;

class DisplayWidgetTest : public ScreenTest {
protected:
    // Puts the template into the scene's Canvas and answers the widget on its root, so the scene
    // must already have a node of that name.
    template <typename Widget>
    static Ref<Widget> Make(const std::string& name) {
        return Build("<Use template=\"Widgets/" + name + "\"/>", Scenes::Find("Canvas"))->GetComponent<Widget>();
    }
    static Sprite SpriteOf(const Component& owner, std::string_view part) {
        return Part(owner, part).GetComponent<Image>()->GetSprite();
    }
    // The display's direct children with exactly this name, in child order. Inactive ones are left
    // out, so a node that is kept but hidden does not count as shown.
    static std::vector<Ref<Node>> Shown(std::string_view name) {
        auto nodes = ShowRewardComponent::Instance->GetNode().Children();
        std::erase_if(nodes, [&](const Ref<Node>& node) { return !node->IsActive() || node->Name() != name; });
        return nodes;
    }
};

// The grade is the last threshold reached; below the first one it is still grade 1.
TEST_F(DisplayWidgetTest, AGrowthEarnsTheGradeOfTheLastThresholdItReaches) {
    // The values sit just below and exactly on the first and the last threshold: 159.9 is still
    // grade 1 and 160 is grade 2, 799.9 is 5 and 800 is 6. Far above, at 5000, the grade remains
    // 6.
    for (const auto& [growth, grade] :
         {std::pair{0.f, "1"}, {159.9f, "1"}, {160.f, "2"}, {799.9f, "5"}, {800.f, "6"}, {5000.f, "6"}})
        EXPECT_EQ(GameFunction::GetCockPropertyQuality(growth), std::string("CockGrowScore/zizhi_pingjia") + grade);
}

TEST_F(DisplayWidgetTest, TheHeapOfMoneyGrowsWithTheAmount) {
    const auto icon = Make<PropsWidget>("PropsWidget");
    // The limits belong to the smaller heap: 3000 gold is still the first picture and 3001 the
    // second, and likewise 10 and 11 diamonds.
    const std::tuple<int, int, std::string> cases[] = {{101, 3000, "gold_1"},  {101, 3001, "gold_2"},
                                                       {101, 5000, "gold_2"},  {101, 5001, "gold_3"},
                                                       {102, 10, "diamond_1"}, {102, 11, "diamond_2"}};
    for (const auto& [id, count, picture] : cases) {
        icon->ShowPropNumber(id, count);
        EXPECT_TRUE(SpriteOf(*icon, "mPropsIcon") == Sprite::Load("Res/Props/img_" + picture)) << count;
    }
}

TEST_F(DisplayWidgetTest, ACostIsRedOnlyWhileThePlayerIsShort) {
    const auto icon = Make<PropsWidget>("PropsWidget");
    const Text& line = Label(*icon, "mPropsCount");
    const Color red = Color::FromRgb(0xf34d4e);
    icon->ShowMySelfNumber(kGrain, 3);
    EXPECT_EQ(line.GetText(), "0/3");
    EXPECT_EQ(line.GetColor(), red);

    // The low 32 bits of this amount are zero. If it were narrowed to 32 bits on the way, the
    // player would seem to own nothing and the cost would turn red.
    User().mGold = int64_t{1} << 32;
    icon->ShowMySelfNumber(Constant::Gold_ID, 500);
    // For gold the line gives the cost alone, unlike the "owned/needed" form for an item.
    EXPECT_EQ(line.GetText(), "500");
    EXPECT_NE(line.GetColor(), red);
}

// An icon of a recycled list that showed a rooster, its name in the colour of its quality, shows a count after it.
TEST_F(DisplayWidgetTest, ACountIsNotTintedByTheRoosterShownBefore) {
    const auto icon = Make<PropsWidget>("PropsWidget");
    const Text& line = Label(*icon, "mPropsCount");
    const Color plain = line.GetColor();
    icon->ShowCock(1207);
    // If the rooster's name had the plain colour, the check at the end would prove nothing.
    ASSERT_NE(line.GetColor(), plain);
    icon->ShowPropNumber(Constant::Gold_ID, 2920);
    EXPECT_EQ(line.GetText(), "2920");
    EXPECT_EQ(line.GetColor(), plain);
}

TEST_F(DisplayWidgetTest, OnlyAnUnclaimedItemIconOpensTheTip) {
    const auto icon = Make<PropsWidget>("PropsWidget");
    int reported = 0;
    // Gold opens no tip, and an icon with a callback reports its ID instead of opening one.
    icon->ShowProps(Constant::Gold_ID);
    icon->ButtonClick();
    icon->ShowProps(kGrain, [&](int id) { reported = id; });
    icon->ButtonClick();
    // The item is shown without a callback and then replaced by a rooster. The click must not open
    // a tip for the item shown before.
    icon->ShowProps(kGrain);
    icon->ShowCock(1501);
    icon->ButtonClick();
    EXPECT_EQ(reported, kGrain);
    EXPECT_FALSE(IsOpen(Constant::PropsTipDialog));

    icon->ShowProps(kGrain);
    icon->ButtonClick();
    EXPECT_TRUE(IsOpen(Constant::PropsTipDialog));
}

TEST_F(DisplayWidgetTest, MoreGoldFliesAsMoreCoinsAndNoneStaysBehind) {
    // The number of coins goes up in steps, with 100 and 2000 as the first amounts of a new step:
    // 99 gives 4 coins and 100 gives 7, 1999 gives 10 and 2000 gives 15.
    for (const auto& [gold, coins] : {std::pair{99, 4u}, {100, 7u}, {1999, 10u}, {2000, 15u}}) {
        ApiHelper::UpdateGold(gold);
        // A moment at which the whole swarm is in the air. The longer wait below lets it land, so
        // the next round counts from zero.
        StepSeconds(0.48f);
        EXPECT_EQ(Shown("FlyingGold").size(), coins) << gold;
        StepSeconds(1.5f);
        EXPECT_TRUE(Shown("FlyingGold").empty());
    }
}

TEST_F(DisplayWidgetTest, GainLabelsMakeRoomForEachOther) {
    ApiHelper::UpdateProps(kGrain, 5);
    StepFrames(3);
    ApiHelper::UpdateProps(kGrain, 6);
    const auto labels = Shown("GainLabel");
    ASSERT_EQ(labels.size(), 2u);
    // The difference is signed: the first label must stand above the second by exactly its own
    // height, so the two touch without overlapping.
    EXPECT_NEAR(labels[0]->LocalPosition().y - labels[1]->LocalPosition().y, labels[0]->Size().y, 0.01f);
    StepSeconds(1.5f);
    EXPECT_TRUE(Shown("GainLabel").empty());
}

TEST_F(DisplayWidgetTest, AGainLabelRisesUnfadedAndIsGoneAtItsTop) {
    ApiHelper::UpdateProps(kGrain, 5);
    const Ref<Node> label = Shown("GainLabel").at(0);
    const float start = label->LocalPosition().y;
    StepSeconds(1);
    EXPECT_NEAR(label->LocalPosition().y - start, 350, 1);
    const Ref<OpacityGroup> fade = label->GetComponent<OpacityGroup>();
    EXPECT_TRUE(!fade || fade->Alpha() == 1);
    // The label climbs 350 a second and goes at a height of 500. After one second it has (500 -
    // start - 350) / 350 seconds left; from a start of 0 that is about 0.43. The checks lie 0.05
    // seconds before and after that moment.
    StepSeconds((500 - start - 350) / 350 - 0.05f);
    EXPECT_TRUE(label);
    StepSeconds(0.1f);
    // The reference turns false when its node is destroyed, so this checks for removal and not
    // just for hiding.
    EXPECT_FALSE(label);
}

TEST_F(DisplayWidgetTest, AGainIsPaidEvenWithoutADisplay) {
    // With the display gone, the calls below have nothing to animate with. They must still pay,
    // and must not fail for want of it.
    ShowRewardComponent::Instance->GetNode().Destroy();
    StepFrames();
    const int64_t gold = User().mGold;
    ApiHelper::UpdateProps(Constant::Gold_ID, 50);
    ApiHelper::UpdateDiamond(1);
    EXPECT_EQ(User().mGold, gold + 50);
}

TEST_F(DisplayWidgetTest, ALongRewardShowsEveryEntryOnScreen) {
    RewardInfo reward;
    // The ID 0 stands for no rooster and gets no icon, so 30 items and one rooster make 31 icons.
    reward.cockIDs = {0, 1401};
    // Same item, different counts: the entries are not merged, and they come before the rooster in
    // the dialog.
    for (int i = 1; i <= 30; ++i) reward.AddProps(kGrain, i);
    int dismissals = 0;
    const auto dialog = Open<ReceiveRewardDialog>(Constant::ReceiveRewardDialog,
                                                  {{"rewardInfo", reward}, {"callBack", [&] { ++dismissals; }}});

    const auto icons = dialog->GetNode().GetComponentsInChildren<PropsWidget>();
    ASSERT_EQ(icons.size(), 31u);
    EXPECT_EQ(Label(*icons[29], "mPropsCount").GetText(), "30");
    EXPECT_EQ(Label(*icons[30], "mPropsCount").GetText(), "铁皮");
    const Rect room = Part(*dialog, "Rewards").ScreenRect();
    for (const auto& icon : icons) {
        // Both corners have to lie inside, since a long reward must fit without any icon being cut
        // off.
        EXPECT_TRUE(room.Contains(icon->GetNode().ScreenRect().min) && room.Contains(icon->GetNode().ScreenRect().max));
    }
    Tap(Part(*dialog, "TakeReward"));
    // A second tap, as from an impatient player, must not run the callback again.
    Tap(Part(*dialog, "TakeReward"));
    EXPECT_EQ(dismissals, 1);
}

TEST_F(DisplayWidgetTest, ACardKeepsNoMarkOfItsLastRooster) {
    const MyCockInfo& variant = AddCock(1507);
    User().PutOnTrainCock(0, variant.UID);
    const auto card = Make<CockItem>("CockItem");
    card->InitCockItem(&variant, 0);
    card->ShowCockDetailInfo(&variant);
    card->ShowDisableFlag(true);
    // Makes sure that the marks were really on, or their absence further down would say nothing.
    EXPECT_TRUE(Part(*card, "mTrainRoot").IsActiveInHierarchy());
    EXPECT_TRUE(SpriteOf(*card, "mDisableFlag") == Sprite::Load("Art/Widgets/VeilVariant"));

    // Slots count from 0, so the last one owned is the number of slots less one. With 6 slots that
    // is 5, and index 6 is the first that still has to be unlocked.
    const int lastOwned = User().mCockSlotNumber - 1;
    card->InitCockItem(nullptr, lastOwned);
    for (const char* mark : {"mTrainRoot", "mDisableFlag", "mHeterogeneous", "mCockIcon", "mUnlockRoot"})
        EXPECT_FALSE(Part(*card, mark).IsActiveInHierarchy()) << mark;
    // An empty slot that the player owns can still be selected.
    EXPECT_TRUE(card->ShowSelect(0, lastOwned));
    card->InitCockItem(nullptr, lastOwned + 1);
    EXPECT_TRUE(Part(*card, "mUnlockRoot").IsActive());
}

TEST_F(DisplayWidgetTest, ASpeciesIsNewOnItsFirstCatchAlone) {
    const auto card = Make<SampleCockItem>("SampleCockItem");
    card->InitItem(1401);
    // The flag is read before the catch of the same round: not new with none caught, new after the
    // first catch, not new after the second.
    for (const bool isNew : {false, true, false}) {
        card->ShowNewFlag();
        EXPECT_EQ(Part(*card, "mNewImgObj").IsActive(), isNew);
        User().GainCock(std::make_shared<MyCockInfo>(*ApiHelper::BornCock(1401, 0, 1, 200)), GainCockPath::Catch);
    }
}

TEST_F(DisplayWidgetTest, ATalentThatEndsDuringItsFlashStaysDark) {
    const auto badge = Make<TalentWidget>("TalentWidget");
    const auto frame = Part(*badge, "Selection").GetComponent<Image>();
    badge->InitItem("LiZhua", 2, 0);
    badge->ActiveTalent();
    StepSeconds(0.1f);
    EXPECT_GT(frame->Alpha(), 0);
    // The talent ends while the frame is lit. The flash must stop with it, or its next change of
    // opacity would light the frame again.
    badge->LazyTalent();
    StepSeconds(0.5f);
    EXPECT_EQ(frame->Alpha(), 0);
}

}  // namespace
}  // namespace gf
