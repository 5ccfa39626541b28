/*
 * Shows one slingshot's picture and count, and passes its id to the stored callback when clicked.
 */
#include "minigames/catching/sling/SlingWidget.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "model/player/UserModel.h"
#include "tables/economy/StaticProps.h"
#include "widgets/Display.h"

namespace gf {

void SlingWidget::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mSlingIcon, mSelect, mNumber);
    GF_HANDLER(fields, ButtonClick);
}

void SlingWidget::InitItem(int slingID, std::function<void(int)> callBack) {
    mSlingID = slingID;
    mCallBack = std::move(callBack);
    // An id missing from the table leaves the previous picture in place, but the count is still
    // written.
    if (const auto* sling = StaticDataInterface::Props.GetProps(slingID)) {
        Display::ShowPicture("Props/" + sling->Icon, mSlingIcon);
    }
    mNumber->SetText(UserModel::Instance().GetPropsCount(slingID));
}

void SlingWidget::ShowSelect(int propID) {
    mSelect->SetActive(propID == mSlingID);
}

void SlingWidget::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    // The call runs on a copy, so the callback may set this widget up again through InitItem
    // without destroying itself while it runs.
    if (const auto callBack = mCallBack) callBack(mSlingID);
}

}  // namespace gf
