/*
 * Opens the offer, shortage, ad prompt and material counter screens, presses their buttons and
 * checks what the player pays and gets. Table rows and the player's holdings are written first,
 * because the screens open on top of them; results are read back from User() and the labels.
 * OpenOffer prepares the offer for the purchase tests, Bulk condenses its state into one string,
 * and WatchVideo plays an ad to its end.
 */
#include "support/ScreenTest.h"
#include "tables/AllTables.h"
#include "village/ads/AdsTipDialog.h"
#include "village/items/Gettheresource.h"
#include "village/items/ItemDetailsDialog.h"
#include "village/items/NeedItem.h"

namespace gf {
namespace {

constexpr int kOffer = 101, kGrain = 2101;

class ItemScreensTest : public ScreenTest {
protected:
    // Five a day, one grain each.
    static Ref<ItemDetailsDialog> OpenOffer(int price, float discount, int bought, int64_t gold) {
        // The row and the player's record share kOffer as their key. The discount is a factor on
        // the price: 1 means full price, and 0.1 turns 11 into 1.1.
        StaticDataInterface::Shop.SetRows({{.ID = kOffer,
                                            .Layer = 1,
                                            .propId = kGrain,
                                            .GroupNum = 1,
                                            .PurchaseCap = 5,
                                            .Currency = Constant::Gold_ID,
                                            .Price = price}});
        User().mShopItemInfos[kOffer] = {kOffer, bought, discount};
        User().mGold = gold;
        const auto dialog = Open<ItemDetailsDialog>(Constant::ItemDetailsDialog);
        dialog->Init(kOffer, kGrain, {});
        return dialog;
    }
    // Gives the bulk quantity and what is left of the cap, so "2 left 3/5" means a button for two
    // with three of five still to buy.
    static std::string Bulk(const ItemDetailsDialog& dialog) {
        return Label(dialog, "BuyComplexText2").GetText() + " left " + Label(dialog, "ItemPurchaseCap").GetText();
    }

    void WatchVideo() {
        mSdk->video->OnRewardAdLoaded();
        mSdk->PlayWholeVideo();
    }
};

TEST_F(ItemScreensTest, ABulkPurchaseTakesWhatThePlayerCanAfford) {
    const auto dialog = OpenOffer(30, 1, 2, 70);
    // Three are left of five, but 70 gold at 30 each pays for only two. The purchase costs 60 and
    // leaves 10 gold and one item.
    EXPECT_EQ(Bulk(*dialog), "2 left 3/5");
    dialog->ButtonClick("BuyComplex");
    EXPECT_EQ(User().mGold, 10);
    EXPECT_EQ(Bulk(*dialog), "1 left 1/5");

    // A top-up from the shortage dialog reaches the offer beneath it.
    dialog->ButtonClick("BuyOne");
    StepSeconds(0.5f);
    Scenes::FindComponents<Gettheresource>().at(0)->ButtonClick("Ad");
    StepSeconds(1);
    WatchVideo();
    EXPECT_GT(User().mGold, 30);
    dialog->ButtonClick("BuyComplex");
    EXPECT_EQ(User().GetPropsCount(kGrain), 3);
    EXPECT_TRUE(Part(*dialog, "SellOutImage").IsActive());
}

TEST_F(ItemScreensTest, ChangeLeftByRoundingNeverBuysANegativeAmount) {
    // Each shows as 2 gold, but three together cost 4.
    const auto dialog = OpenOffer(11, 0.1f, 0, 6);
    // Six gold at 2 each gives a quantity of three, charged 3.3 rounded up to 4. The 2 gold of
    // change buy one more, and the last press finds no gold and must buy nothing.
    for (const char* button : {"BuyComplex", "BuyOne", "BuyComplex"}) dialog->ButtonClick(button);
    EXPECT_EQ(User().GetPropsCount(kGrain), 4);
    EXPECT_EQ(User().mGold, 0);
    EXPECT_EQ(Bulk(*dialog), "1 left 1/5");
}

TEST_F(ItemScreensTest, TheBulkButtonShowsWhatItCharges) {
    const struct {
        int price;
        float discount;
        int64_t gold;
    } cases[] = {{11, 0.1f, 6}, {30, 1, 70}, {25, 0.5f, 40}};
    for (const auto& [price, discount, gold] : cases) {
        const auto dialog = OpenOffer(price, discount, 0, gold);
        // The price is the button's last text.
        const std::string shown = Part(*dialog, "BuyComplexButton").GetComponentsInChildren<Text>().back()->GetText();
        dialog->ButtonClick("BuyComplex");
        // The first case tells a rounded total from a sum of rounded prices: three items cost 4,
        // not 6.
        EXPECT_EQ(shown, std::to_string(gold - User().mGold)) << price << " at " << discount;
        DialogManager::Instance->DestroyAllDialog();
        StepSeconds(0.5f);
    }
}

TEST_F(ItemScreensTest, TheBulkButtonBuysTheQuantityThatItShows) {
    const auto dialog = OpenOffer(30, 1, 0, 0);
    EXPECT_EQ(Bulk(*dialog), "1 left 5/5");
    // The gold is raised while the dialog is open: 1000 would pay for all five, yet the label
    // still promises one.
    User().mGold = 1000;
    dialog->ButtonClick("BuyComplex");
    EXPECT_EQ(User().GetPropsCount(kGrain), 1);
}

TEST_F(ItemScreensTest, AGoldTopUpBeyond32BitsIsPaidWhole) {
    // Fits in a 32-bit int, whose limit is 2,147,483,647, but twice as much does not.
    constexpr int kUnit = 2'000'000'000;
    StaticDataInterface::GoldHelper.SetRows({{.GameGroup = 1, .Gold = kUnit}});
    User().mGold = 0;
    Open<Gettheresource>(Constant::Gettheresource, {{"propsType", PropsType::Money}})->ButtonClick("Ad");
    StepSeconds(1);
    WatchVideo();
    EXPECT_EQ(User().mGold, kUnit * StaticDataInterface::Configs.GetLongDataById("AdsSupplementGold"));
}

TEST_F(ItemScreensTest, TheSlingshotOfferOutlastsAnAbandonedVideo) {
    int resumed = 0;
    const auto dialog = Open<Gettheresource>(
        Constant::Gettheresource, {{"propsType", PropsType::Sling}, {"slingID", 9002}, {"adsOk", [&] { ++resumed; }}});
    mSdk->video->OnRewardAdLoaded();
    dialog->ButtonClick("Ad");
    mSdk->video->OnRewardedAdClosed();
    EXPECT_TRUE(IsOpen(Constant::Gettheresource));
    EXPECT_EQ(resumed, 0);

    dialog->ButtonClick("Ad");
    WatchVideo();
    EXPECT_FALSE(IsOpen(Constant::Gettheresource));
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(User().GetPropsCount(9002), 10);
}

TEST_F(ItemScreensTest, AnAdOfferRunsExactlyOneOfItsActions) {
    std::string ran;
    const DialogParams offer = {
        {"adPosition", "test"}, {"confirm", [&] { ran += "confirm "; }}, {"cancel", [&] { ran += "cancel "; }}};
    Open<AdsTipDialog>(Constant::AdsTipDialog, offer)->ButtonClick("cancle");
    Open<AdsTipDialog>(Constant::AdsTipDialog, offer)->ButtonClick("confirm");
    // Pressing confirm has run nothing yet; its action waits for the video, while cancelling acted
    // at once.
    EXPECT_EQ(ran, "cancel ");
    WatchVideo();
    EXPECT_EQ(ran, "cancel confirm ");
    EXPECT_FALSE(IsOpen(Constant::AdsTipDialog));
}

TEST_F(ItemScreensTest, AMaterialCounterStopsAtTheAmountNeeded) {
    User().mProps[kGrain] = 7;
    // The PropID is kGrain written as text, so the two must change together. The player has 7 and
    // 5 are needed, which reads 5/5 and not 7/5.
    const Ref<Node> counter = Build(R"(<Use template="Widgets/NeedItem" PropID="2101" PropCount="5"/>)");
    StepFrames();
    EXPECT_EQ(Label(*counter->GetComponent<NeedItem>(), "txt").GetText(), "5/5");
}

}  // namespace
}  // namespace gf
