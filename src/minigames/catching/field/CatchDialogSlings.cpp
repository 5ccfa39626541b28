// The field's choice of slingshot, and the refill when one runs out.
#include "engine/ui/Image.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "minigames/catching/CatchState.h"
#include "minigames/catching/field/CatchDialog.h"
#include "minigames/catching/sling/SlingWidget.h"
#include "model/player/UserModel.h"
#include "tables/economy/StaticProductionTable.h"

namespace gf {

namespace {

bool IsInStock(int slingID) {
    return UserModel::Instance().GetPropsCount(slingID) > 0;
}

}  // namespace

bool CatchDialog::HasChosenSling() const {
    return IsInStock(mSelectSlingID);
}

void CatchDialog::RefrshSlingInfo() {
    int choice = mSelectSlingID;
    if (!HasChosenSling()) {
        for (int id = kFirstSlingID; id < kFirstSlingID + std::ssize(mSlingWidgets); ++id) {
            if (IsInStock(id)) choice = id;
        }
    }
    ShowSlingCounts();
    ChooseSling(choice);
}

void CatchDialog::ShowSlingCounts() {
    int slingID = kFirstSlingID;
    for (const auto& widget : mSlingWidgets) widget->InitItem(slingID++, [this](int id) { SlingItemClick(id); });
}

void CatchDialog::ChooseSling(int propID) {
    mSelectSlingID = propID;
    for (const auto& widget : mSlingWidgets) widget->ShowSelect(propID);
    SetSlingIcon();
}

void CatchDialog::SetSlingIcon() {
    mSlingIcon->SetSprite(mSlingSprites.at(mSelectSlingID - kFirstSlingID));
}

void CatchDialog::SlingItemClick(int propID) {
    if (IsInStock(propID)) return ChooseSling(propID);

    // A hunt whose time has run out must not come back to life through the offer.
    const bool isPlaying = Catching::Progress() == CatchProgressType::Playing;
    const Action resume = WhileAlive(this, [isPlaying] {
        if (isPlaying) Catching::ResumeField();
    });
    const Action refilled = WhileAlive(this, [this, propID, resume] {
        resume();
        ChooseSling(propID);
        RefrshSlingInfo();
    });
    OfferSlings(refilled, resume);
    if (isPlaying) Catching::PauseField();
}

void CatchDialog::CheckSlingIsEnoung(const Action& callBack, const Action& callBack1) {
    // Not during a lesson, whose shots need no stock: after the first lesson's catch its next step, a drag on the
    // slingshot, would show over the offer, which covers where the drag begins, and its mask would keep the offer's
    // close button out of reach.
    if (HasChosenSling() || mIsHasGuide) return callBack();

    const Action goOn = WhileAlive(this, [callBack, callBack1] {
        callBack();
        if (callBack1) callBack1();
    });
    const Action refilled = WhileAlive(this, [this, goOn] {
        RefrshSlingInfo();
        goOn();
    });
    OfferSlings(refilled, goOn);
}

void CatchDialog::OfferSlings(Action adsOk, Action adsCancle) {
    const int slingID = StaticDataInterface::ProductionTable.GetMaxSling(UserModel::Instance().mSlingShotLevel);
    DialogManager::Instance->CreateDialog(Constant::Gettheresource, {{"propsType", PropsType::Sling},
                                                                     {"slingID", slingID},
                                                                     {"adsOk", std::move(adsOk)},
                                                                     {"adsCancle", std::move(adsCancle)}});
}

}  // namespace gf
