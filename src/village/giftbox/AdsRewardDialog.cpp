/*
 * Shows what the gift box holds, how long it stays and how many boxes are left until the next
 * rooster, then pays out after a video. Start picks the kind of box once, and both the views and
 * the claim use that stored kind. When the video is done, the claim is made, and only if it
 * succeeds does the box close and the reward dialog open.
 */
#include "village/giftbox/AdsRewardDialog.h"

#include <fmt/format.h>

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/DataConstant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/Utils.h"
#include "model/ResultCode.h"
#include "model/formulas/EventWindows.h"
#include "model/formulas/Prices.h"
#include "model/player/UserModel.h"
#include "model/records/RewardInfo.h"
#include "model/rules/ResourceRules.h"
#include "services/DataAnalyticsManager.h"
#include "tables/campaign/StaticAccount.h"
#include "tables/prizes/StaticAdsCountReward.h"
#include "widgets/CockCard.h"
#include "widgets/ReceiveRewardDialog.h"

namespace gf {

void AdsRewardDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mRewardRoot1, mRewardRoot2, mDownTime, mAddGold, mAddDiamond, mAddBuildProps, mAddFeedProps,
              mCockIcon, mCockQuality, mCockType1, mCockType2, mRemCount);
    GF_HANDLER(fields, ButtonClick, "close", "getGold");
}

void AdsRewardDialog::Start() {
    const UserModel& user = UserModel::Instance();
    // With no account row for the player's level, nothing is filled in, no countdown starts and no
    // showing of the button is reported.
    if (!StaticDataInterface::Account.GetAccount(user.mUserLevel)) return;
    // Kinds alternate with the box number: box 4 holds money and box 5 materials.
    mType = user.mAdsBoxNumber % 2 == 0 ? kMoney : kMaterials;
    ShowContents();
    ShowMilestone();
    ShowTimeLeft();
    StartScheduler([this] { ShowTimeLeft(); }, 1, -1);
    DataAnalyticsManager::Instance().OnRewardVideoButtonShow(DataConstant::AdPosition_AdBoxReward);
}

void AdsRewardDialog::ShowContents() {
    mRewardRoot1->SetActive(mType == kMoney);
    mRewardRoot2->SetActive(mType == kMaterials);
    if (mType == kMoney) {
        mAddGold->SetText(GameFunction::GetAdsGoldReward());
        mAddDiamond->SetText(GameFunction::GetAdsDiamondReward());
    } else {
        mAddBuildProps->SetText(fmt::format(" X {}", GameFunction::GetAdsBuildPropsReward()));
        mAddFeedProps->SetText(fmt::format(" X {}", GameFunction::GetAdsFeedPropsReward()));
    }
}

void AdsRewardDialog::ShowMilestone() {
    const int64_t claimed = UserModel::Instance().mAdsBoxReceiveTimes;
    const auto* milestone = StaticDataInterface::AdsCountReward.GetAdsRewardRemNumber(claimed);
    // The whole rooster view is hidden when no milestone is found, so the early return leaves no
    // outdated details in sight.
    mCockIcon->GetNode().Parent()->SetActive(milestone != nullptr);
    if (!milestone) return;
    // The text shows the boxes still to go: a milestone at 10 with 7 claimed shows 3.
    mRemCount->SetText(milestone->Count - claimed);
    GameFunction::SetCockInfo(milestone->RewardCockId, nullptr, mCockIcon, nullptr, mCockQuality, mCockType1,
                              mCockType2);
}

void AdsRewardDialog::ShowTimeLeft() {
    mDownTime->SetText(Utils::GetTime(UserModel::Instance().mAdsBoxDownTime));
}

void AdsRewardDialog::ButtonClick(const std::string& parameter) {
    AudioManager::PlayDefaultClickSound();
    if (parameter == "close") Close();
    if (parameter == "getGold") OpenForVideo();
}

void AdsRewardDialog::OpenForVideo() {
    // The closure holds a reference to the dialog and its own copy of the kind, so the claim does
    // not depend on the dialog being open when the video ends.
    const auto pay = [box = Ref<AdsRewardDialog>(this), type = mType] {
        std::optional<RewardInfo> paid;
        // The answer's callback writes to locals by reference, and paid is read right after Hold
        // returns, so the callback has to run inside this call.
        const HeldGains gains = HeldGains::Hold([&] {
            ApiHelper::ReceiveAdsReward(
                type, [&](int code, const std::vector<int>& ids, const std::vector<int>& counts, int cockID) {
                    if (code != ResultCode::Done) return;
                    paid = RewardInfo{ids, counts, {}};
                    if (cockID > 0) paid->cockIDs.push_back(cockID);
                });
        });
        // paid stays empty unless the answer was Done; the box then remains open and no reward is
        // shown.
        if (!paid) return;
        if (box) box->Close();
        ReceiveRewardDialog::Open(*paid, gains);
    };
    GameFunction::ShowRewardAd(DataConstant::AdPosition_AdBoxReward, pay);
}

}  // namespace gf
