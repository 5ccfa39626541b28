/*
 * Shows the reward and the returned team, then collects the reward once or, after a video, several
 * times over. Both buttons share CollectAction, which builds the request as a function so that it
 * can run at once or be handed to the advertisement. A Done result announces the change, which
 * redraws the list of realms, and closes the dialog.
 */
#include "care/dispatch/DispatchRewardDialog.h"

#include "care/dispatch/Realm.h"
#include "engine/data/Fields.h"
#include "framework/DataConstant.h"
#include "framework/core/AudioManager.h"
#include "model/ResultCode.h"
#include "model/formulas/EventWindows.h"
#include "model/player/UserModel.h"
#include "model/rules/DispatchRules.h"
#include "widgets/CockItem.h"
#include "widgets/PropsWidget.h"

namespace gf {

namespace {

// Multiplies the payment only; the icons drawn in Start show the single reward.
constexpr int kVideoMultiple = 3;

}  // namespace

void DispatchRewardDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mCockItems, mPropsWidgets);
    GF_HANDLER(fields, ButtonClick, "close", "onceReward", "threeReward");
}

void DispatchRewardDialog::Start() {
    mDispatchID = GetParameter<int>("dispatchID");
    Realm::ShowReward(mDispatchID, mPropsWidgets);
    const DispatchInfos* expedition = Realm::FindExpedition(mDispatchID);
    // The roosters come from the expedition record, so without one only the reward is drawn.
    if (!expedition) return;
    for (size_t i = 0; i < mCockItems.size(); ++i) {
        if (const auto cock = UserModel::Instance().FindCock(expedition->cocks.at(i))) {
            mCockItems[i]->InitCockItem(cock.get(), 0);
            mCockItems[i]->ShowMyCockFightPower();
        } else if (i < expedition->cockIDs.size()) {
            // For a rooster the player no longer has, only the icon id kept in the record is left
            // to show.
            mCockItems[i]->ShowCockIcon(expedition->cockIDs[i]);
        }
    }
}

void DispatchRewardDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "close") {
        Close();
    } else if (button == "onceReward") {
        // The second pair of parentheses runs the action at once; the video branch passes it on
        // uncalled.
        CollectAction(1)();
    } else if (button == "threeReward") {
        GameFunction::ShowRewardAd(DataConstant::AdPosition_Dispatch_Reward, CollectAction(kVideoMultiple));
    }
}

// Captures a Ref and copies of the id and the multiple, never `this`, because the video may
// outlast the dialog.
std::function<void()> DispatchRewardDialog::CollectAction(int times) {
    return [dialog = Ref(this), id = mDispatchID, times] {
        ApiHelper::CompleteDispatch(id, times, [dialog](int code) {
            if (code != ResultCode::Done) return;
            // Outside the check on the dialog, so the list is redrawn even when this dialog has
            // already gone.
            Realm::AnnounceChange();
            if (dialog) dialog->Close();
        });
    };
}

}  // namespace gf
