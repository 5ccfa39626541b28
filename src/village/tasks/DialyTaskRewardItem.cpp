/*
 * Shows one daily chest and claims it. InitItem derives the chest's state from the player's level,
 * points and earlier claims, and a paid claim runs it again before opening the reward pop-up. The
 * picture and the pop-up both take their contents from ContentsOf, so they agree on what a tier
 * holds.
 */
#include "village/tasks/DialyTaskRewardItem.h"

#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/Utils.h"
#include "model/ResultCode.h"
#include "model/player/UserModel.h"
#include "model/records/PropsAmount.h"
#include "model/records/RewardInfo.h"
#include "model/rules/TaskRules.h"
#include "tables/tasks/StaticDailyTaskReward.h"
#include "widgets/PropsWidget.h"
#include "widgets/ReceiveRewardDialog.h"

namespace gf {
namespace {

RewardInfo ContentsOf(const Static_DailyTaskReward_t& reward, int tier) {
    RewardInfo contents;
    if (tier == 0) {
        contents.AddProps(Constant::Gold_ID, reward.Gold);
    } else if (tier == 1) {
        contents.AddProps(Constant::Diamond_ID, reward.Diamond);
    } else {
        // Every tier other than 0 and 1 lands here, where the two table cells are parsed into
        // pairs of ID and count.
        for (const auto& [id, count] : ParsePropsAmounts(reward.PropsIds, reward.PropsNumber))
            contents.AddProps(id, count);
    }
    return contents;
}

}  // namespace

void DialyTaskRewardItem::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mPropsWidget, mPointNumber, mCompleteRoot, mReceiveRoot);
    GF_HANDLER(fields, ButtonClick);
}

void DialyTaskRewardItem::Awake() {
    // Fetched in Awake, because InitItem already uses it and the dialog calls that from its own
    // Start.
    mAnim = GetComponent<Animator>();
}

void DialyTaskRewardItem::InitItem(int index) {
    const UserModel& user = UserModel::Instance();
    mIndex = index;
    mDailyTaskReward = StaticDataInterface::DailyTaskReward.GetDailyTaskReward(user.mUserLevel);
    if (!mDailyTaskReward) return;

    // The cell lists one threshold for each tier, and index must lie within that list.
    // DailyTaskDialog keeps to this by limiting the tiers it fills.
    const int threshold = Utils::ParseList<int>(mDailyTaskReward->PointNumber).at(index);
    mPointNumber->SetText(threshold);
    // A chest of several items has no one picture.
    const RewardInfo contents = ContentsOf(*mDailyTaskReward, index);
    if (contents.propsIDs.size() == 1) mPropsWidget->ShowProps(contents.propsIDs.front(), {});

    const bool isClaimed = user.mDailyTaskRewards.contains(index);
    // Reaching the threshold exactly is enough: with a threshold of 40, 40 points open the chest.
    // A claimed chest is never claimable, so at most one of the two marks shows.
    const bool isClaimable = !isClaimed && user.GetDailyTaskPoints() >= threshold;
    mCompleteRoot->SetActive(isClaimed);
    mReceiveRoot->SetActive(isClaimable);
    mAnim->SetFlag("IsShow", isClaimable);
}

void DialyTaskRewardItem::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    bool isPaid = false;
    // isPaid is read right after this call, so the result callback must run before Hold returns.
    const HeldGains gains = HeldGains::Hold(
        [&] { ApiHelper::ReceiveDialyTaskReward(mIndex, [&](int code) { isPaid = code == ResultCode::Done; }); });
    if (!isPaid) return;
    // Reads the player's state again, so the chest behind the pop-up is up to date. The pop-up
    // then uses the row that this call has stored.
    InitItem(mIndex);
    ReceiveRewardDialog::Open(ContentsOf(*mDailyTaskReward, mIndex), gains);
}

}  // namespace gf
