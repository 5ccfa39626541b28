#include "village/account/GiftBagExchangeDialog.h"

#include "engine/data/Fields.h"
#include "engine/ui/TextInput.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/ApiHelper.h"
#include "model/records/PropsAmount.h"
#include "services/NetAPI.h"

namespace gf {
namespace {

constexpr float kSpinnerDelay = 1;

}  // namespace

void GiftBagExchangeDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mInputTxt);
    GF_HANDLER(fields, ButtonClick, "close", "exchange");
}

void GiftBagExchangeDialog::ButtonClick(const std::string& type) {
    AudioManager::PlayDefaultClickSound();
    if (type == "close") Close();
    if (type == "exchange") RequestGiftCode();
}

void GiftBagExchangeDialog::RequestGiftCode() {
    DialogManager::AddLoadingCricle(kSpinnerDelay);
    NetAPI::RequestGiftCode(
        mInputTxt->GetText(),
        [](const std::string& propsIDs, const std::string& counts) {
            DialogManager::RemoveLoadingCricle();
            ApiHelper::StartRedeemCode(propsIDs, counts, [&](int code) {
                if (code == ResultCode::Done) ShowReward(propsIDs, counts);
            });
        },
        [] {
            DialogManager::RemoveLoadingCricle();
            DialogManager::AddTipDialog("兑换码已失效");
        });
}

void GiftBagExchangeDialog::ShowReward(const std::string& propsIDs, const std::string& counts) {
    if (propsIDs.empty() || counts.empty()) return;
    RewardInfo reward;
    for (const auto& [id, count] : ParsePropsAmounts(propsIDs, counts)) {
        if (id == ApiHelper::kCockRewardType) {
            reward.cockIDs.push_back(count);
        } else {
            reward.AddProps(id, count);
        }
    }
    DialogManager::Instance->CreateDialog(Constant::ReceiveRewardDialog, {{"rewardInfo", reward}});
}

}  // namespace gf
