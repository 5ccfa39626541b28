/*
 * Draws one realm in exactly one of four looks: locked, free, out or complete. InitItem hides all
 * four and then chooses, and it can be called again whenever the player's data changes. While a
 * team is out, the scheduler calls RefreshDownTime, which moves the entry from out to complete
 * without a full redraw. The buttons open the dialog for the realm's state, or explain the lock.
 */
#include "care/dispatch/DispatchWidget.h"

#include <fmt/format.h>
#include "care/dispatch/Realm.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/Utils.h"
#include "model/formulas/Eligibility.h"
#include "model/player/UserModel.h"
#include "tables/GameEnums.h"
#include "tables/campaign/StaticGamelevel.h"
#include "tables/care/StaticDispatch.h"
#include "village/hub/ModuleLock.h"
#include "widgets/Display.h"
#include "widgets/PropsWidget.h"

namespace gf {

void DispatchWidget::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    GF_FIELDS(fields, mIcon, mIconSprites, mTittleIcon, mTittleIconSprites, mName, mLockTip);
    GF_FIELDS(fields, mLockRoot, mFreeRoot, mDispatchRoot, mCompleteRoot, mProps, mDownTime, mTip);
    GF_HANDLER(fields, ButtonClick, "locked", "dispatch", "reward");
}

void DispatchWidget::Start() {
    StartScheduler([this] { RefreshDownTime(); }, 1, -1);
}

// Safe to repeat for the same id, as everything it shows is first reset.
void DispatchWidget::InitItem(int id) {
    mID = id;
    ShowRealm();
    // Hidden before the lock check, so a locked realm, which returns early, shows no campaign
    // hint.
    Display::ShowGroupOf(*mTip, false);
    for (const Ref<Node>& look : {mLockRoot, mFreeRoot, mDispatchRoot, mCompleteRoot}) look->SetActive(false);
    // Realm ids double as OpenModuleType values, so the two numberings must stay in step.
    if (!GameFunction::IsModuleOpen(static_cast<OpenModuleType>(id))) {
        mLockTip->SetText(LockText());
        return mLockRoot->SetActive(true);
    }

    const UserModel& user = UserModel::Instance();
    const int levels =
        StaticDataInterface::GameLevel.GetDisNextDispatchRewardOfLevel(user.mGameGroupID, user.mGameLevelID, id);
    // Once the campaign is won there are no levels left to count.
    Display::ShowGroupOf(*mTip, levels > 0);
    mTip->SetText(fmt::format("再通过{0}关，食物收益翻倍", levels));
    // A team is out or waiting, so the remaining time picks the look; the reward icons are filled
    // only for a free realm.
    if (Realm::FindExpedition(id)) return RefreshDownTime();
    mFreeRoot->SetActive(true);
    Realm::ShowReward(id, mProps);
}

void DispatchWidget::ShowRealm() {
    mIcon->SetSprite(mIconSprites.at(Realm::PictureIndex(mID)));
    // The pictures may differ in size, so the image takes the size of its new sprite.
    mIcon->SetNativeSize();
    mTittleIcon->SetSprite(mTittleIconSprites.at(Realm::PictureIndex(mID)));
    mTittleIcon->SetNativeSize();
    mName->SetText(StaticDataInterface::Dispatch.GetDispach(mID)->Name);
}

void DispatchWidget::RefreshDownTime() {
    const DispatchInfos* expedition = Realm::FindExpedition(mID);
    // Runs on the scheduler in every state. Without an expedition it leaves the look that InitItem
    // chose, and the lock check stops a locked realm from showing a second look over the first.
    if (!expedition || mLockRoot->IsActive()) return;
    mDownTime->SetText(Utils::GetTime(expedition->downTime));
    // The two conditions are opposites, so one look replaces the other: 1 second left is still
    // out, 0 is complete.
    mDispatchRoot->SetActive(expedition->downTime > 0);
    mCompleteRoot->SetActive(expedition->downTime <= 0);
}

// Used both for the label and for the tip on a tap, so the two agree.
std::string DispatchWidget::LockText() const {
    return ModuleLock::Describe(static_cast<OpenModuleType>(mID));
}

void DispatchWidget::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "locked") {
        DialogManager::AddTipDialog(LockText());
    } else if (button == "dispatch") {
        DialogManager::Instance->CreateDialog(Constant::DispatchInfoDialog, {{"dispatchID", mID}});
    } else if (button == "reward") {
        DialogManager::Instance->CreateDialog(Constant::DispatchRewardDialog, {{"dispatchID", mID}});
    }
}

}  // namespace gf
