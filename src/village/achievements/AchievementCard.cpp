/*
 * Fills one card of the achievement grid from the static table row and the player's progress
 * record, both looked up by the same ID. The achievement dialog instantiates the card, calls
 * InitItem and then may hide its line. A click opens the tips dialog for that ID.
 */
#include "village/achievements/AchievementCard.h"

#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EngineHelper.h"
#include "framework/dialogs/DialogManager.h"
#include "model/formulas/Numbers.h"
#include "model/player/UserModel.h"
#include "tables/tasks/StaticAchievement.h"
#include "village/achievements/AchievementDialog.h"

namespace gf {
namespace {

constexpr Color kUnearnedTint = kWhite.WithAlpha(125 / 255.0f);

}  // namespace

void AchievementCard::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mLine, mCardImg, mBtn, mSlider, mTxt);
}

void AchievementCard::InitItem(int achievementID) {
    const Static_Achievement_t* achievement = StaticDataInterface::Achievement.GetAchievement(achievementID);
    if (!achievement) return;
    EngineHelper::UpdateSprite(AchievementDialog::mCardPath + achievement->Image, mCardImg);
    mBtn->Clicked().Add([this, achievementID] { ButtonClick(achievementID); });

    const AchievementTaskInfo* progress = FindValue(UserModel::Instance().mAchievementInfos, achievementID);
    // No record counts as zero progress. A completed card skips this call, so its picture keeps
    // the tint and its bar the state that the prefab gave them.
    if (!progress || !progress->isComplete) SetHideImg(progress ? progress->times : 0, achievement->CompleteNumber);
}

void AchievementCard::HideLine() {
    mLine->SetActive(false);
}

void AchievementCard::SetHideImg(int64_t min, int64_t max) {
    mCardImg->SetColor(kUnearnedTint);
    mSlider->GetNode().Parent()->SetActive(true);
    // The casts come before the division: 3 of 10 fills 0.3, where integer division would give 0
    // until the goal is reached.
    mSlider->SetFillAmount(static_cast<float>(min) / static_cast<float>(max));
    mTxt->SetText(GameFunction::GetScienceNumber(min) + "/" + GameFunction::GetScienceNumber(max));
}

void AchievementCard::ButtonClick(int id) {
    AudioManager::PlayDefaultClickSound();
    DialogManager::Instance->CreateDialog(Constant::AchievementTipsDialog, {{"achievementID", id}});
}

}  // namespace gf
