/*
 * Opens the dialog that follows a catch and checks its timing and layout: the title during the
 * reveal, then the summary of three after "ok". Each test adds cocks to the user, passes their
 * UIDs in order of catching, and steps time until the animation it needs has ended. The last UID
 * is the catch that the panel and badge describe.
 */
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "minigames/catching/dialogs/CatchCockInfoDialog.h"
#include "support/ScreenTest.h"
#include "widgets/SampleCockItem.h"

namespace gf {
namespace {

class CatchSummaryTest : public ScreenTest {
protected:
    // Takes UIDs, not the cocks themselves, so these must have been added with AddCock before the
    // dialog opens.
    Ref<CatchCockInfoDialog> OpenOnCatch(const std::vector<int64_t>& hunt) {
        return Open<CatchCockInfoDialog>(Constant::CatchCockInfoDialog, {{"cocksList", hunt},
                                                                         {"callBack", std::function<void()>([] {})},
                                                                         {"eggID", 1},
                                                                         {"eggPosition", Vec3()},
                                                                         {"cameraScale", 0.5f},
                                                                         {"eggScale", Vec3(1)}});
    }
};

// Only the egg, the card and what follows are revealed; the backdrop and its title stand from the start.
TEST_F(CatchSummaryTest, TheTitleStandsWhileTheEggOpens) {
    const auto dialog = OpenOnCatch({AddCock(1501).UID});
    // The opacity belongs to the title's parent, which fades whatever is below it.
    const auto title = Part(*dialog, "Title").Parent()->GetComponent<OpacityGroup>();
    // The steps add up, so the title is looked at after 0, 0.5 and 4.5 s.
    for (const float seconds : {0.0f, 0.5f, 4.0f}) {
        StepSeconds(seconds);
        EXPECT_EQ(title->Alpha(), 1) << seconds;
    }
}

TEST_F(CatchSummaryTest, TheThirdCatchMakesRoomForTheOtherTwoOnScreen) {
    std::vector<int64_t> hunt;
    for (const int species : {1501, 1502, 1503}) hunt.push_back(AddCock(species).UID);
    const auto dialog = OpenOnCatch(hunt);
    // The reveal has to be over before "ok" is clicked, since that click is meant to bring up the
    // summary.
    StepSeconds(4);
    dialog->ButtonClick("ok");
    StepSeconds(0.6f);

    const auto cards = dialog->GetNode().GetComponentsInChildren<SampleCockItem>();
    ASSERT_EQ(cards.size(), 3u);
    // The last card is that of the third catch, which moves aside to this place for the other two.
    EXPECT_NEAR(cards.back()->GetNode().LocalPosition().x, 355, 0.5f);
    const Rect screen = Scenes::Find("Canvas")->ScreenRect();
    for (size_t i = 0; i < cards.size(); ++i) {
        const Rect card = cards[i]->GetNode().ScreenRect();
        // A card equals its intersection with the screen only when it lies wholly inside; the
        // inner loop then takes each pair of cards once.
        EXPECT_EQ(card.Intersection(screen), card) << i;
        for (size_t j = 0; j < i; ++j) EXPECT_TRUE(card.Intersection(cards[j]->GetNode().ScreenRect()).IsEmpty());
    }
}

// The summary of three only brings the two earlier catches in beside the third: the panel and the badge still tell of
// the third, and a tap on a card changes nothing.
TEST_F(CatchSummaryTest, TheSummaryOfThreeLeavesThePanelToTheThirdCatch) {
    constexpr int kVariant = 1507;
    std::vector<int64_t> hunt;
    for (const int species : {1501, 1502, kVariant}) hunt.push_back(AddCock(species).UID);
    const auto dialog = OpenOnCatch(hunt);
    StepSeconds(4);
    // Joins the four growth labels into one string, so that a change in any of them shows in a
    // single comparison.
    const auto panel = [&] {
        std::string shown;
        for (const char* value : {"mCockHpGrowing", "mCockAttckGrowing", "mCockDefenseGrowing", "mCockMomentumGrowing"})
            shown += Label(*dialog, value).GetText() + " ";
        return shown;
    };
    const std::string third = panel();
    const auto badge = Part(*dialog, "mQuality").GetComponent<Image>();
    // The badge must be fully visible before the click, or the same check afterwards would not
    // show that it stayed.
    ASSERT_EQ(badge->Alpha(), 1);

    dialog->ButtonClick("ok");
    StepSeconds(0.6f);
    const auto cards = dialog->GetNode().GetComponentsInChildren<SampleCockItem>();
    // Taps the card of an earlier catch, where a selection would change the panel and light up a
    // frame.
    Tap(cards.front()->GetNode());
    StepSeconds(0.1f);
    EXPECT_EQ(panel(), third);
    EXPECT_EQ(badge->Alpha(), 1);
    for (const auto& card : cards) EXPECT_FALSE(Part(*card, "mSelectFrame").IsActive());
}

}  // namespace
}  // namespace gf
