/*
 * Plays the lottery machine and its address form against a local server. The fixture gives the
 * player one roll, no diamonds and a table with a single prize of 20, then opens the machine. A
 * case sets the server's reply, presses a button, waits until the draw is booked or a message
 * appears, and then steps game time for the show. Since the balance starts at zero, it tells
 * exactly how often a prize was paid.
 */
#include "competitions/OnlineTest.h"
#include "competitions/lottery/GashaphonDialog.h"
#include "competitions/lottery/LotteryDialog.h"
#include "engine/ui/TextInput.h"
#include "framework/overlays/PopComponent.h"
#include "tables/AllTables.h"

namespace gf {
namespace {

constexpr const char* kDraw = "/services/lottery";
constexpr const char* kAddress = "/services/commitAddress";
constexpr int kPrizeDiamonds = 20;
constexpr float kShowSeconds = 3.2f;

class Lottery : public OnlineTest {
protected:
    Lottery() {
        StaticDataInterface::LuckDraw.SetRows({{"1", "102", std::to_string(kPrizeDiamonds), ""}});
        User().mDiamond = 0;
        User().UpdateLotteryRollNumber(1);
        mMachine = Open<GashaphonDialog>(Constant::GashaphonDialog);
    }

    static bool IsBooked() { return User().mIsLotteryed; }
    // Type 0 pays the diamonds, while 2 and the unknown 99 lead to the address form.
    void Offer(int rewardType) { ReplyTo(kDraw, {{"code", 0}, {"rewardType", rewardType}}); }

    // The reply has to be in place before the tap, because a path without one answers with an
    // error. A failed ASSERT leaves this helper but not the test that called it.
    void DrawAndWatch(int rewardType) {
        Offer(rewardType);
        Tap(Part(*mMachine, "mLunckDrawObj"));
        ASSERT_TRUE(AwaitServer(IsBooked));
        StepSeconds(kShowSeconds);
    }

    Ref<GashaphonDialog> mMachine;
};

TEST_F(Lottery, DoublePressAndLeavingBookAndPayOneDraw) {
    Offer(0);
    mMachine->ButtonClick("luckDraw");
    mMachine->ButtonClick("luckDraw");
    // Leaving is pressed while the draw is still under way; the reply must be booked and paid all
    // the same, and the machine closes by the end of the show.
    mMachine->ButtonClick("return");
    ASSERT_TRUE(AwaitServer(IsBooked));
    EXPECT_EQ(User().mDiamond, kPrizeDiamonds);

    StepSeconds(kShowSeconds);
    EXPECT_FALSE(mMachine);
    EXPECT_EQ(RequestsTo(kDraw).size(), 1u);
    EXPECT_EQ(User().mLotteryIndex, 1);
    // Checked once before and once after the show, so that a second payment at its end would be
    // noticed.
    EXPECT_EQ(User().mDiamond, kPrizeDiamonds);
}

TEST_F(Lottery, FailedDrawKeepsTheRollsAndCanBeRetried) {
    // No reply has been set yet, so this draw fails. The retry is request 1 and must still report
    // one roll, as the failure used none up.
    Tap(Part(*mMachine, "mLunckDrawObj"));
    ASSERT_TRUE(AwaitServer([] { return Says("抽奖失败，请稍后重试"); }));
    EXPECT_EQ(User().mLottryCount, 1);
    EXPECT_EQ(User().mLotteryIndex, 0);

    DrawAndWatch(0);
    EXPECT_EQ(RequestsTo(kDraw).at(1)["lotteryCount"], 1);
    EXPECT_TRUE(IsOpen(Constant::ReceiveRewardDialog));
    EXPECT_EQ(User().mDiamond, kPrizeDiamonds);
}

TEST_F(Lottery, APrizeThatIsNoIntegerIsRefusedAndPaysNothing) {
    // The first is too large for 32 bits, the second merely starts with a digit, and the third
    // would be cut to 1 by a careless conversion.
    for (const Json& prize : {Json(5'000'000'000), Json("2x"), Json(1.5)}) {
        ReplyTo(kDraw, {{"code", 0}, {"rewardType", prize}});
        Tap(Part(*mMachine, "mLunckDrawObj"));
        ASSERT_TRUE(AwaitServer([] { return Says("抽奖失败，请稍后重试"); })) << prize;
        EXPECT_FALSE(IsBooked());
        EXPECT_EQ(User().mDiamond, 0);
        // Gives the message time to go, so that the next round waits for its own.
        StepSeconds(3);
    }
}

TEST_F(Lottery, RealPrizeAsksForTheAddressUntilOneIsAccepted) {
    DrawAndWatch(2);
    EXPECT_TRUE(Part(*mMachine, "mRewardIcon").IsActiveInHierarchy());
    EXPECT_EQ(User().mDiamond, 0);
    StepSeconds(2.5f);
    ASSERT_TRUE(IsOpen(Constant::LotteryDialog));

    // The address is still owed, so opening the machine afresh must bring the form back without
    // another draw.
    DialogManager::Instance->DestroyAllDialog();
    Open<GashaphonDialog>(Constant::GashaphonDialog);
    const auto form = DialogManager::Instance->FindDialog(Constant::LotteryDialog)->GetComponent<LotteryDialog>();
    const struct {
        const char *input, *text, *complaint;
    } required[] = {{"mNameInput", "阿羽", "收件人不能为空"},
                    {"mPhoneInput", "12345", "手机号不能为空"},
                    {"mAddressInput", "金羽村1号", "收件人地址不能为空"}};
    // The rows stand in the order in which the form complains. Each field is filled after its
    // complaint, so the next submission gets one field further.
    for (const auto& [input, text, complaint] : required) {
        form->SubmitButtonClick();
        EXPECT_TRUE(Says(complaint));
        Part(*form, input).GetComponent<TextInput>()->SetText(text);
    }

    form->SubmitButtonClick();
    ASSERT_TRUE(AwaitServer([] { return Says("信息更新失败"); }));
    EXPECT_FALSE(User().mIsCommitAddress);
    PopComponent::GetInstance()->ButtonEvent("ok");

    ReplyTo(kAddress, {{"code", 0}});
    form->SubmitButtonClick();
    form->SubmitButtonClick();
    ASSERT_TRUE(AwaitServer([] { return User().mIsCommitAddress; }));
    // A second request, had the double tap sent one, has time to arrive.
    ASSERT_TRUE(AwaitServer([frames = 0]() mutable { return ++frames > 15; }));
    // One request is the failed submission and the other comes from the double tap, which must
    // send just one. The optional qq field goes out empty.
    EXPECT_EQ(RequestsTo(kAddress).size(), 2u);
    const Json sent = RequestsTo(kAddress).at(1);
    EXPECT_EQ(Json({sent["name"], sent["phone"], sent["address"], sent["qq"]}),
              Json({"阿羽", "12345", "金羽村1号", ""}));

    DialogManager::Instance->DestroyAllDialog();
    Open<GashaphonDialog>(Constant::GashaphonDialog);
    EXPECT_FALSE(IsOpen(Constant::LotteryDialog));
}

TEST_F(Lottery, WithoutAPrizeTheAddressFormThanksAndSendsNothing) {
    Tap(Part(*mMachine, "mAddressObj"));
    ASSERT_TRUE(IsOpen(Constant::LotteryDialog));
    const auto form = DialogManager::Instance->FindDialog(Constant::LotteryDialog)->GetComponent<LotteryDialog>();
    for (const char* input : {"mNameInput", "mPhoneInput", "mAddressInput"})
        Part(*form, input).GetComponent<TextInput>()->SetText("1");
    form->SubmitButtonClick();
    EXPECT_TRUE(Says("地址提交成功，静候礼物吧~"));
    StepSeconds(0.5f);
    EXPECT_TRUE(RequestsTo(kAddress).empty());
}

// The gift show still runs and the form still opens; the icon alone stays hidden.
TEST_F(Lottery, UnknownKindOfRealPrizeIsBookedWithoutPictures) {
    DrawAndWatch(99);
    EXPECT_TRUE(Part(*mMachine, "mGifeShow").IsActive());
    EXPECT_FALSE(Part(*mMachine, "mRewardIcon").IsActive());
    StepSeconds(2.5f);
    EXPECT_TRUE(IsOpen(Constant::LotteryDialog));
}

}  // namespace
}  // namespace gf
