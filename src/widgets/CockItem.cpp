/*
 * Paints one roster card in layers. InitCockItem stores the callback and index, then either copies
 * the record and paints its species, or clears the copy and paints an empty cell. The Show methods
 * add marks and numbers afterwards, and several look the rooster up again in UserModel by UID(),
 * since the card's own copy can fall behind. A level message rewrites the texts without a new
 * binding, and a tap hands UID() and the index to the callback.
 */
#include "widgets/CockItem.h"

#include <fmt/format.h>

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "model/formulas/Stats.h"
#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "model/rules/CockRules.h"
#include "tables/roosters/StaticCockSlot.h"
#include "widgets/CockCard.h"
#include "widgets/CockChildItem.h"
#include "widgets/Display.h"

namespace gf {

void CockItem::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    GF_FIELDS(fields, mSelectFrame, mCockBg, mCockIcon, mCockFightPower, mCockQuality, mCockChildItem, mLevel,
              mCockAllGrowing, mCockRoot, mUnlockRoot, mDiamond);
    GF_FIELDS(fields, mTrainRoot, mMatingRoot, mDispatchRoot, mHeterogeneous, mMyth, mLockGameLevlFlag,
              mLockGameLevlFlag1, mRecommendRoot, mDisableFlag, mDisableFlagSprites);
    GF_HANDLER(fields, ButtonClick);
}

void CockItem::Awake() {
    Subscribe(Constant::MSG_COCK_IS_UP_LEVEL, [this] { RefreshLevel(); });
}

void CockItem::InitCockItem(const CockInfo* info, int index, Callback callback) {
    mCallBack = std::move(callback);
    mIndex = index;
    mSelectFrame->SetActive(false);
    if (info) {
        mCockInfo = *info;
        ShowSpecies(info->ID);
    } else {
        // From here UID() answers 0, and the power and growth methods that test mCockInfo do
        // nothing.
        mCockInfo.reset();
        ShowEmptyCell();
    }
}

// Paints the species alone: the busy marks keep their state until ShowCockDetailInfo sets or hides
// them.
void CockItem::ShowSpecies(int cockID) {
    mCockRoot->SetActive(true);
    mUnlockRoot->SetActive(false);
    GameFunction::SetCockInfo(cockID, mCockBg, mCockIcon, nullptr, mCockQuality, mHeterogeneous, mMyth);
}

void CockItem::ShowEmptyCell() {
    Display::ShowPicture(fmt::format("{}guanzi_{}", Constant::res_path_cock_bg, Constant::Cock_Quality_Min + 1),
                         mCockBg);
    mCockRoot->SetActive(false);
    const int ownedSlots = UserModel::Instance().mCockSlotNumber;
    // With 5 slots owned, indices 0 to 4 are plain empty cells, while 5 shows the unlock root. The
    // price is looked up by the owned count, so it does not depend on this card's index.
    mUnlockRoot->SetActive(mIndex >= ownedSlots);
    mDiamond->SetText(StaticDataInterface::CockSlot.GetCockSlotPrice(ownedSlots));
    HideStatusMarks();
    mHeterogeneous->SetActive(false);
    mMyth->SetActive(false);
    mDisableFlag->SetActive(false);
}

void CockItem::HideStatusMarks() {
    for (const Ref<Node>& mark : {mTrainRoot, mMatingRoot, mDispatchRoot, mLockGameLevlFlag, mLockGameLevlFlag1})
        mark->SetActive(false);
}

void CockItem::ShowCockDetailInfo(const CockInfo* info) {
    const auto owned = info ? UserModel::Instance().FindCock(info->UID) : nullptr;
    // A null record and a rooster that the player does not own end alike, without badge or busy
    // marks; the level text is left as it was.
    if (!owned) {
        ShowCockChild(false);
        HideStatusMarks();
        return;
    }
    mCockChildItem->InitItem(*owned);
    mTrainRoot->SetActive(ApiHelper::IsCockTrain(owned->UID));
    mMatingRoot->SetActive(ApiHelper::IsCockMating(owned->UID));
    mDispatchRoot->SetActive(ApiHelper::IsCockDispatch(owned->UID));
    mLockGameLevlFlag1->SetActive(owned->gameLevelID != 0);
    mLevel->SetText(owned->level);
    Display::ShowGroupOf(*mLevel, true);
}

void CockItem::ShowCockIcon(int cockID) {
    ShowSpecies(cockID);
    Display::ShowGroupOf(*mCockFightPower, false);
    mSelectFrame->SetActive(false);
}

bool CockItem::ShowSelect(int64_t uid, int index) {
    // The uid alone is not enough, because empty cells share uid 0; the index tells them apart.
    const bool isSelected = uid == UID() && index == mIndex;
    mSelectFrame->SetActive(isSelected);
    return isSelected;
}

void CockItem::ShowDisableFlag(bool isShow) {
    mDisableFlag->SetActive(isShow);
    if (!isShow) return;
    // Reads the marks that SetCockInfo has set, so the card must be bound first. The variant wins:
    // with both marks active the index is 2, with myth alone 1, with neither 0.
    mDisableFlag->SetSprite(mDisableFlagSprites.at(mHeterogeneous->IsActive() ? 2 : mMyth->IsActive() ? 1 : 0));
    mDisableFlag->SetNativeSize();
}

void CockItem::ShowCockChild(bool isShow) {
    mCockChildItem->SetActive(isShow);
}

void CockItem::ShowRecommend(bool isShow) {
    mRecommendRoot->SetActive(isShow);
}

void CockItem::ShowLockFlag() {
    const auto owned = UserModel::Instance().FindCock(UID());
    mLockGameLevlFlag->SetActive(owned && owned->gameLevelID != 0);
}

void CockItem::ShowMyCockFightPower() {
    if (mCockInfo) ShowCockFightPower(GameFunction::GetMyCockFightPower(UID()));
}

void CockItem::ShowCockFightPower(int power) {
    mCockFightPower->SetText(power);
    Display::ShowGroupOf(*mCockFightPower, true);
    Display::ShowGroupOf(*mCockAllGrowing, false);
}

void CockItem::ShowGrowUpValue() {
    if (!mCockInfo) return;
    // An owned rooster may have been fed since the card took its copy.
    const auto owned = UserModel::Instance().FindCock(UID());
    mCockAllGrowing->SetText(GameFunction::GetCockGrowingScore(owned ? *owned : *mCockInfo));
    Display::ShowGroupOf(*mCockAllGrowing, true);
    Display::ShowGroupOf(*mCockFightPower, false);
}

// Changes the texts only and leaves their groups alone, so a card that shows its growth score
// keeps showing it.
void CockItem::RefreshLevel() {
    const auto owned = UserModel::Instance().FindCock(UID());
    if (!owned) return;
    mCockFightPower->SetText(GameFunction::GetMyCockFightPower(owned->UID));
    mLevel->SetText(owned->level);
}

void CockItem::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    // A copy, since the owner may bind the card anew from inside the call.
    if (const Callback callback = mCallBack) callback(UID(), mIndex);
}

}  // namespace gf
