/*
 * Redeems a gift code: the server answers with two lists, item ids and counts, which are paid out
 * through ApiHelper and then shown in a reward dialog. RequestGiftCode puts up a loading spinner,
 * and both callbacks take it down first, so that neither outcome leaves it standing. The callbacks
 * use no member of the dialog, so they don't depend on it still being open.
 */
#include "village/account/GiftBagExchangeDialog.h"

#include "engine/data/Fields.h"
#include "engine/ui/TextInput.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "model/ResultCode.h"
#include "model/records/PropsAmount.h"
#include "model/records/RewardInfo.h"
#include "model/rules/EventRules.h"
#include "model/rules/ResourceRules.h"
#include "services/NetAPI.h"
#include "widgets/ReceiveRewardDialog.h"

namespace gf {
namespace {

constexpr float kSpinnerDelay = 1;

// Only the server's own refusal means that the code is spent or wrong; otherwise the player may try again.
const char* WhyNotRedeemed(NetAPI::Fault fault) {
    // Without a default branch, compilers can warn when a new Fault is not handled; the return
    // below serves it until then.
    switch (fault) {
        case NetAPI::Fault::Refused: return "兑换码已失效";
        case NetAPI::Fault::Unreachable: return "未能收到服务器的答复，请检查网络后重试";
        case NetAPI::Fault::Malformed: break;
    }
    return "服务器答复有误，未发放奖励，请稍后重试";
}

}  // namespace

void GiftBagExchangeDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mInputTxt);
    GF_QUIET_HANDLER(fields, ButtonClick, "close", "exchange");
}

void GiftBagExchangeDialog::ButtonClick(const std::string& type) {
    if (type == "close") Close();
    if (type == "exchange") RequestGiftCode();
}

void GiftBagExchangeDialog::RequestGiftCode() {
    DialogManager::AddLoadingCricle(kSpinnerDelay);
    NetAPI::RequestGiftCode(
        mInputTxt->GetText(),
        [](const std::string& propsIDs, const std::string& counts) {
            DialogManager::RemoveLoadingCricle();
            bool isRedeemed = false;
            const HeldGains gains = HeldGains::Hold([&] {
                // The flag is captured by reference and read right after Hold returns, so the
                // payment has to report its code before StartRedeemCode returns.
                ApiHelper::StartRedeemCode(propsIDs, counts, [&](int code) { isRedeemed = code == ResultCode::Done; });
            });
            if (isRedeemed) ShowReward(propsIDs, counts, gains);
        },
        [](NetAPI::Fault fault) {
            DialogManager::RemoveLoadingCricle();
            DialogManager::AddTipDialog(WhyNotRedeemed(fault));
        });
}

void GiftBagExchangeDialog::ShowReward(const std::string& propsIDs, const std::string& counts, const HeldGains& gains) {
    // Without both lists there are no pairs to show, so no empty reward dialog opens.
    if (propsIDs.empty() || counts.empty()) return;
    RewardInfo reward;
    for (const auto& [id, count] : ParsePropsAmounts(propsIDs, counts)) {
        // For this id the second number is not an amount but the id of a cock: a count of 12 adds
        // cock 12, not twelve items.
        if (id == ApiHelper::kCockRewardType) {
            reward.cockIDs.push_back(count);
        } else {
            reward.AddProps(id, count);
        }
    }
    ReceiveRewardDialog::Open(reward, gains);
}

}  // namespace gf
