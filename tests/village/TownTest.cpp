/*
 * Presses the buttons of the town's dialogs, from feedback and nickname to shop, tasks and statue
 * gallery, and checks the texts shown, the player's data and the screen reached. Several tests act
 * while an answer, a video or a page of cards is still on its way, so the order of the presses and
 * the seconds stepped between them are part of what is tested. Table rows and settings are
 * replaced before the dialog that shows them is opened.
 */
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "model/formulas/Prices.h"
#include "model/records/AuctionItem.h"
#include "support/ScreenTest.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"
#include "village/account/AccountDialog.h"
#include "village/account/AppraiseDialog.h"
#include "village/account/NickNameDialog.h"
#include "village/account/QQGroupWidget.h"
#include "village/gallery/Statue.h"
#include "village/gallery/StatueDialog.h"
#include "village/giftbox/AdsRewardDialog.h"
#include "village/shop/ShopDialog.h"
#include "village/shop/ShopItem.h"
#include "village/tasks/TaskDialog.h"

namespace gf {
namespace {

namespace Tables = StaticDataInterface;

class TownTest : public ScreenTest {
protected:
    // Skips texts that are not running, so a label that is switched off does not count as shown.
    static std::vector<std::string> TextsIn(const Node& root) {
        std::vector<std::string> texts;
        for (const Ref<Text>& text : root.GetComponentsInChildren<Text>()) {
            if (text->IsRunning()) texts.push_back(text->GetText());
        }
        return texts;
    }
    static TextInput& InputOf(const Component& dialog) { return *dialog.GetNode().GetComponentInChildren<TextInput>(); }
};

class FeedbackServer final : public InProcessServer {
public:
    std::string Answer(std::string_view, std::string_view) override {
        ++requests;
        return isDown ? R"({"code": 1})" : R"({"code": 0})";
    }

    int requests = 0;
    bool isDown = true;
};

TEST_F(TownTest, FeedbackThatFailsIsKeptAndCanBeSentAgainAtOnce) {
    // The cast holds because the object is created in this very expression. Services owns it, so
    // the reference lasts until offlineServer is replaced.
    auto& server =
        static_cast<FeedbackServer&>(*(Services::Current().offlineServer = std::make_unique<FeedbackServer>()));
    const auto form = Open<AppraiseDialog>(Constant::AppraiseDialog);
    // An emoji counts as two characters.
    const std::string longest = std::string(198, 'a') + "😀";
    InputOf(*form).SetText(longest + "a");
    form->ButtonClick("commit");
    EXPECT_TRUE(Says("字数过长，请适当精简"));

    InputOf(*form).SetText(longest);
    form->ButtonClick("commit");
    // This press falls while the first request is under way and must not send another, hence the
    // one request counted below.
    form->ButtonClick("commit");
    StepSeconds(0.3f);
    EXPECT_EQ(server.requests, 1);
    EXPECT_TRUE(Says("连接超时，请检查网络后重试"));
    ASSERT_TRUE(IsOpen(Constant::AppraiseDialog));
    EXPECT_EQ(InputOf(*form).GetText(), longest);

    server.isDown = false;
    form->ButtonClick("commit");
    StepSeconds(0.3f);
    EXPECT_TRUE(Says("提交成功，感谢您的宝贵意见~"));
    EXPECT_FALSE(IsOpen(Constant::AppraiseDialog));
}

TEST_F(TownTest, TheNicknameSavedIsTheOneThatWasChecked) {
    int calls = 0;
    const auto dialog = Open<NickNameDialog>(Constant::NickNameDialog, {{"callBack", [&calls] { ++calls; }}});
    InputOf(*dialog).SetText("小\n鸡");
    dialog->ButtonClick("ok");
    // The first press fixes the name, with its line break removed. The second press and the later
    // edit come while the check is under way and change nothing, and callBack runs once.
    InputOf(*dialog).SetText("另一个名字");
    dialog->ButtonClick("ok");
    InputOf(*dialog).SetText("一个没有查过而且太长的名字");
    StepSeconds(0.1f);
    EXPECT_EQ(User().mNickName, "小鸡");
    EXPECT_EQ(calls, 1);
}

TEST_F(TownTest, TheCommunityPanelShowsAndJoinsTheGroupThatTheSettingsName) {
    Services::Current().community = {.groupNumber = "12345678", .groupKey = "open-sesame", .linkScheme = "chat"};
    const Node& screen = Open<AccountDialog>(Constant::AccountDialog)->GetNode();
    EXPECT_THAT(TextsIn(screen), testing::Contains("12345678"));
    Tap(screen.GetComponentInChildren<QQGroupWidget>()->GetNode().GetComponentInChildren<Button>()->GetNode());
    EXPECT_EQ(Platform::ClipboardText(), "12345678");
    EXPECT_THAT(Platform::LastUrl(), testing::EndsWith("open-sesame"));
}

TEST_F(TownTest, AGiftBoxPaysWhatItShowedThoughItHasExpiredAndClosed) {
    User().mAdsBoxNumber = 0;
    User().mAdsBoxDownTime = 100;
    const auto box = Open<AdsRewardDialog>(Constant::AdsRewardDialog);
    const int64_t gold = User().mGold;
    // Imitates the box running out while its dialog is open. The dialog is then closed before the
    // video ends, and the reward must still be paid.
    ++User().mAdsBoxNumber;
    User().mAdsBoxStatus = AdsBoxStatus::Hide;
    mSdk->video->OnRewardAdLoaded();
    box->ButtonClick("getGold");
    box->Close();
    StepSeconds(1);
    mSdk->PlayWholeVideo();
    StepSeconds(0.5f);
    EXPECT_EQ(User().mGold, gold + GameFunction::GetAdsGoldReward());
    EXPECT_TRUE(IsOpen(Constant::ReceiveRewardDialog));
}

// The badge is a picture of its factor; no word is written over it.
TEST_F(TownTest, AnOfferShowsItsDiscountRoundedUpInSinglePrecision) {
    struct Case {
        int price;
        float discount;
        std::vector<std::string> shown;
        const char* badge;
    };
    // The 7 is the row's GroupNum, followed by the discounted price and the full one; without a
    // discount a single price is left. 15 at 0.5 is 7.5 and becomes 8. 30 at 0.1f is exactly 3 in
    // single precision but slightly more in double precision, where rounding up would give 4.
    for (const auto& [price, discount, shown, badge] :
         {Case{15, 0.5f, {"7", "8", "15"}, "Art/Shop/Discount5"},
          Case{30, 0.1f, {"7", "3", "30"}, "Art/Shop/Discount1"}, Case{6, 0.8f, {"7", "5", "6"}, "Art/Shop/Discount8"},
          Case{40, 1, {"7", "40"}, nullptr}}) {
        auto rows = Tables::Shop.mDatas;
        rows.front().Price = price;
        rows.front().GroupNum = 7;
        Tables::Shop.SetRows(rows);
        User().mShopItemInfos[rows.front().ID].discount = discount;
        const auto shop = Open<ShopDialog>(Constant::ShopDialog);
        const ShopItem& offer = *shop->GetNode().GetComponentInChildren<ShopItem>();
        EXPECT_EQ(TextsIn(offer.GetNode()), shown);
        if (badge) {
            EXPECT_EQ(Part(offer, "Discount").GetComponent<Image>()->GetSprite(), Sprite::Load(badge));
        }
        shop->Close();
    }
}

TEST_F(TownTest, AnUnfinishedTaskLeadsToWhereItIsDone) {
    struct Case {
        int type, building;
        const char* place;
    };
    // For type 1901 the building decides the place: 2 leads to TrainScene and 7 to
    // PropHouseDialog. A place may be a dialog or a scene, so the check below accepts either.
    for (const auto& [type, building, place] :
         {Case{1302, 0, Constant::GameLevelGroupDialog}, Case{506, 0, Constant::MatingScene},
          Case{601, 0, Constant::TrainScene}, Case{1502, 0, Constant::AuctionSelectDialog},
          Case{1701, 0, Constant::DispatchSelectDialog}, Case{1801, 0, Constant::PropHouseDialog},
          Case{2001, 0, Constant::DailyTaskDialog}, Case{1901, 2, Constant::TrainScene},
          Case{1901, 7, Constant::PropHouseDialog}}) {
        Tables::GuideTask.SetRows({{.ID = 1, .Type = type, .FinishCondition = building, .CompleteNumber = 2}});
        Open<TaskDialog>(Constant::MainQuests)->ButtonClick("click");
        StepSeconds(0.2f);
        EXPECT_TRUE(IsOpen(place) || Scenes::CurrentName() == place) << type;
        Enter(Constant::MainScene);
    }
}

TEST_F(TownTest, ATaskWithNoPlaceLeadsNowhereAndTheCardGoesWithTheLastTask) {
    Tables::GuideTask.SetRows({{.ID = 1,
                                .Type = Code(TaskType::UpgradeBuildOnce),
                                .FinishCondition = Code(BuildingType::Treat),
                                .CompleteNumber = 2,
                                .RewardProps = "102",
                                .RewardPropsCount = "5"}});
    Open<TaskDialog>(Constant::MainQuests)->ButtonClick("click");
    // The task dialog itself has to be closed too, as no dialog at all may be left.
    EXPECT_FALSE(DialogManager::Instance->IsDialogExist());

    // Completed by hand, so the counter reads 2 / 2 and the same button now finishes the task. The
    // table has only this row, so the card goes with it.
    User().mGuideTaskInfo->mGuideTaskStatus = TaskStatus::Complete;
    const auto dialog = Open<TaskDialog>(Constant::MainQuests);
    EXPECT_THAT(TextsIn(dialog->GetNode()), testing::Contains("2 / 2"));
    ASSERT_TRUE(Scenes::Find("mainQuest"));
    const Ref<Node> card = Scenes::Find("mainQuest");
    dialog->ButtonClick("click");
    EXPECT_FALSE(card->IsActive());
}

TEST_F(TownTest, ATabPressedWhileTheSecondPageIsDealtStartsFromItsFirstStatue) {
    auto species = Tables::Cocks.mDatas;
    // Makes 30 species Ordinary, the next 12 Epic and the rest Rare, so the table needs at least
    // 42 rows. The counts below follow: the 30 show as a first page of 12 and a second of 18,
    // while the 12 fit on one page and need no Right button.
    for (int i = 0; i < std::ssize(species); ++i) {
        species[i].Quality = Code(i < 30 ? CockQuality::Ordinary : i < 42 ? CockQuality::Epic : CockQuality::Rare);
        species[i].Conceal = 0;
    }
    Tables::Cocks.SetRows(species);
    std::optional<AuctionItem> lot;
    const auto gallery = Open<StatueDialog>(
        Constant::StatueDialog, {{"tittle", "Auction"}, {"Auction", [&lot](const AuctionItem& item) { lot = item; }}});
    const auto cardsAfter = [&](const char* button, float seconds) {
        gallery->ButtonClick(button);
        StepSeconds(seconds);
        return gallery->GetNode().GetComponentsInChildren<Statue>();
    };

    EXPECT_EQ(cardsAfter("Right", 3).size(), 18u);
    EXPECT_TRUE(Says("2/2"));
    EXPECT_EQ(cardsAfter("Ordinary", 3).size(), 12u);
    EXPECT_TRUE(Says("1/2"));

    // After 0.3 seconds the second page is still being dealt when the tab is pressed. The new tab
    // must begin with index 30, its first species, and not where the interrupted page had got to.
    cardsAfter("Right", 0.3f);
    const auto cards = cardsAfter("Epic", 3);
    ASSERT_EQ(cards.size(), 12u);
    EXPECT_FALSE(gallery->GetNode().FindDescendant("Button_Right")->IsActive());

    // The player is given two statues of the first Epic species, then the front card is chosen:
    // the id handed to the callback tells which species that card stands for.
    User().mCockStatues[species[30].ID] = 2;
    cards.front()->ButtonClick();
    gallery->ButtonClick("Choose");
    ASSERT_TRUE(lot);
    EXPECT_EQ(lot->id, species[30].ID);
    EXPECT_TRUE(lot->isSelf);
    EXPECT_GT(lot->price, 0);
}

}  // namespace
}  // namespace gf
