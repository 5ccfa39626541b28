/*
 * Draws a recipe button for one kind of slingshot and reports presses to its owner. InitItem sets
 * the id, level and callback and must run before UpdataCount, which compares the workshop's level
 * with the stored one and asks UserModel for the owned count by ID.
 */
#include "care/prophouse/CreatSlingShot.h"

#include <fmt/format.h>
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "model/formulas/Prices.h"
#include "model/player/UserModel.h"
#include "tables/economy/StaticProps.h"

namespace gf {

void CreatSlingShot::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, SlingImage, UnLockImage, mName, mLockTip, NewPrice, Count);
    GF_HANDLER(fields, ButtonClick);
}

void CreatSlingShot::InitItem(int id, int unlockLevel, Sprite sprite, Callback callback) {
    ID = id;
    mUnlockLevel = unlockLevel;
    mCallBack = std::move(callback);
    SlingImage->SetSprite(sprite);
    mLockTip->SetText(fmt::format("弹弓摊{0}级解锁", unlockLevel));
    const Static_Props_t* PropInfo = StaticDataInterface::Props.GetProps(id);
    // Without a table row the name and price keep what the layout gave them, while the id, picture
    // and callback are already set.
    if (!PropInfo) return;
    mName->SetText(PropInfo->Name);
    NewPrice->SetText(GameFunction::GetMakeSlingshotRealPrice(PropInfo->Price));
}

void CreatSlingShot::UpdataCount(int houseLevel) {
    Count->SetText(UserModel::Instance().GetPropsCount(ID));
    isUnLock = houseLevel >= mUnlockLevel;
    // Nothing here locks the button again: below the level the layout's locked look simply stays.
    if (!isUnLock) return;
    SlingImage->SetColor(kWhite);
    UnLockImage->SetActive(false);
}

void CreatSlingShot::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    // A locked recipe reports its press too, so the receiver has to judge isUnLock.
    if (mCallBack) mCallBack(ID);
}

}  // namespace gf
