/*
 * Draws a rooster's card from its UID, with growth, talents and marks. InitItem does the main work
 * and must run before ShowSpecialFlag and ShowNewFlag, because it hides both marks. The gains are
 * separate: they stay as they were until ShowUpProperty sets them. A click hands the index and UID
 * from the last InitItem to the callback.
 */
#include "care/breeding/MatingInfoItem.h"

#include <algorithm>

#include "care/breeding/CockPlace.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "model/formulas/Stats.h"
#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "tables/care/StaticMatingSpecial.h"
#include "widgets/CockCard.h"
#include "widgets/CockChildItem.h"
#include "widgets/Display.h"
#include "widgets/TalentWidget.h"

namespace gf {

void MatingInfoItem::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mCockIcon, mAddFlag, mCockChildItem, mTalents, mCockName, mLv, mIsSpecialFlag, mIsNewFlag);
    GF_FIELDS(fields, mCockHpGrowing, mCockAttckGrowing, mCockDefenseGrowing, mCockMomentumGrowing);
    GF_FIELDS(fields, mCockHpGrowingUp, mCockAttckGrowingUp, mCockDefenseGrowingUp, mCockMomentumGrowingUp);
    GF_FIELDS(fields, mCockHpGrowingQualityFlag, mCockAttackGrowingQualityFlag, mCockDefenseGrowingQualityFlag,
              mCockMomentumGrowingQualityFlag);
    GF_FIELDS(fields, mCockAllGrowing, mQualificationsUpShowObj, mQualificationsUpTxt);
    GF_HANDLER(fields, ButtonClick);
}

void MatingInfoItem::InitItem(int index, int64_t cockUID, const std::vector<std::string>& talentIDs,
                              Callback callback) {
    mCallBack = std::move(callback);
    mIndex = index;
    mCockUID = cockUID;
    mIsSpecialFlag->SetActive(false);
    mIsNewFlag->SetActive(false);

    const auto cock = UserModel::Instance().FindCock(cockUID);
    ShowCockPlace(cock.get(), *mCockIcon, *mCockChildItem);
    mAddFlag->SetActive(!cock);
    ShowGrowth(cock.get());
    TalentWidget::ShowTalents(mTalents, cock ? cock->talents : std::vector<CockTalentInfo>{});
    // An unknown UID leaves an empty place without growth or talents; name, level and talent marks
    // need a rooster.
    if (!cock) return;

    GameFunction::SetCockInfo(cock->ID, nullptr, nullptr, mCockName);
    mLv->SetText(cock->level);
    // With talentIDs holding only "a", a badge for "a" is unmarked and one for "b" is marked; an
    // empty list marks each badge.
    for (const auto& badge : mTalents)
        badge->ShowNewTalentFlag(std::ranges::count(talentIDs, badge->GetTalentID()) == 0);
}

// Null hides the values and grades instead of showing zeros.
void MatingInfoItem::ShowGrowth(const MyCockInfo* cock) {
    const auto show = [cock](CockPropertyType property, Text& value, Image& grade) {
        value.SetActive(cock);
        grade.SetActive(cock);
        if (cock) Display::ShowGrowth(cock->GetGrowth(property), value, grade);
    };
    show(CockPropertyType::Hp, *mCockHpGrowing, *mCockHpGrowingQualityFlag);
    show(CockPropertyType::Attack, *mCockAttckGrowing, *mCockAttackGrowingQualityFlag);
    show(CockPropertyType::Defense, *mCockDefenseGrowing, *mCockDefenseGrowingQualityFlag);
    show(CockPropertyType::Momentum, *mCockMomentumGrowing, *mCockMomentumGrowingQualityFlag);
    mCockAllGrowing->SetActive(cock);
    if (cock) mCockAllGrowing->SetText(GameFunction::GetCockGrowingScore(*cock));
}

// One row must match on both sides: a row from 5 to 9 marks the pair 5, 9 but neither 9, 5 nor 5,
// 8.
void MatingInfoItem::ShowSpecialFlag(int oldCockID, int newCockID) {
    mIsSpecialFlag->SetActive(
        std::ranges::any_of(StaticDataInterface::MatingSpecial.GetAllDatas(),
                            [&](const auto& row) { return row.Cock == oldCockID && row.MatingResult == newCockID; }));
}

void MatingInfoItem::ShowNewFlag(bool isNew) {
    mIsNewFlag->SetActive(isNew);
}

// A gain of 0 or less is still written to its label, but the label's group is hidden. The
// qualifications gain has its own node to switch.
void MatingInfoItem::ShowUpProperty(int hp, int attack, int defense, int momentum, int qualifications) {
    const auto show = [](Text& label, int gain) {
        label.SetText(gain);
        Display::ShowGroupOf(label, gain > 0);
    };
    show(*mCockHpGrowingUp, hp);
    show(*mCockAttckGrowingUp, attack);
    show(*mCockDefenseGrowingUp, defense);
    show(*mCockMomentumGrowingUp, momentum);
    mQualificationsUpTxt->SetText(qualifications);
    mQualificationsUpShowObj->SetActive(qualifications > 0);
}

void MatingInfoItem::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    // Called on a copy, as the callback may reach InitItem, which would replace mCallBack while it
    // runs. With no callback, a click only makes its sound.
    if (const Callback callback = mCallBack) callback(mIndex, mCockUID);
}

}  // namespace gf
