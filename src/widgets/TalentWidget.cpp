/*
 * Fills talent badges from the talent table, animates their frames and answers taps. InitItem
 * stores the id, star and index, and ButtonClick later uses them to open the talent's dialog or to
 * tell the level that opens the slot. The frame's animations share mTalentFrame, and each first
 * kills what still runs there, so the latest call wins.
 */
#include "widgets/TalentWidget.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/records/CockInfo.h"
#include "tables/StaticConfig.h"
#include "tables/roosters/StaticTalent.h"

namespace gf {

namespace {

constexpr float kPopSeconds = 0.2f, kFadeOutSeconds = 0.3f, kOvershoot = 1.2f;

// The sequence belongs to the frame, so that it ends with the badge and a later flash can cut it short.
Tween PopIn(Image& frame, float scale) {
    // An older sequence left running would go on writing the same scale and alpha.
    Tweens::Kill(&frame);
    frame.GetNode().SetLocalScale(0);
    // Fading in and growing run together, so what a caller appends starts after 0.2 seconds.
    return Tween::Sequence(&frame)
        .Append(Tween::Fade(&frame, 1, kPopSeconds))
        .Join(Tween::Scale(&frame.GetNode(), scale, kPopSeconds));
}

}  // namespace

void TalentWidget::ShowTalents(const std::vector<Ref<TalentWidget>>& badges,
                               const std::vector<CockTalentInfo>& talents) {
    // The badges set the count. With 5 badges and 3 talents the last two are hidden; talents
    // beyond the last badge are not shown.
    for (int i = 0; i < std::ssize(badges); ++i) {
        const bool isHeld = i < std::ssize(talents);
        const CockTalentInfo talent = isHeld ? talents[i] : CockTalentInfo{};
        badges[i]->InitItem(talent.talentID, talent.talentStar, i);
        badges[i]->SetActive(isHeld);
    }
}

void TalentWidget::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mTalentBg, mTalentBgSprites, mTalentName, mStars, mInfoRoot, mLockRoot, mTalentFrame,
              mTalentNewFlag);
    GF_HANDLER(fields, ButtonClick);
}

void TalentWidget::InitItem(const std::string& talentID, int star, int index) {
    mTalentID = talentID;
    mTalentStar = star;
    mIndex = index;
    // The neutral picture goes in first, so a locked slot or an id that the table lacks keeps it.
    mTalentBg->SetSprite(mTalentBgSprites.back());
    mInfoRoot->SetActive(!talentID.empty());
    mLockRoot->SetActive(talentID.empty());
    if (talentID.empty()) return;

    const Static_Talent_t* talent = StaticDataInterface::Talent.GetTalent(talentID);
    if (!talent) return Log::Warn("找不到天赋：{}", talentID);
    // Types count from 1 and sprites from 0, so type 1 takes sprite 0. A type beyond the list
    // makes at() throw.
    mTalentBg->SetSprite(mTalentBgSprites.at(talent->TalentType - 1));
    mTalentName->SetText(talent->Name);
    for (int i = 0; i < std::ssize(mStars); ++i) mStars[i]->SetActive(i < star);
}

void TalentWidget::ShowNewTalentFlag(bool isShow) {
    mTalentNewFlag->SetActive(isShow);
}

void TalentWidget::ActiveTalent() {
    // Grows to 1.2 in 0.2 seconds and settles at 1 in another 0.2. The frame then stays lit until
    // LazyTalent.
    PopIn(*mTalentFrame, kOvershoot).Append(Tween::Scale(&mTalentFrame->GetNode(), 1.0f, kPopSeconds));
}

void TalentWidget::LazyTalent() {
    // Without this, a pop still under way would light the frame again.
    Tweens::Kill(mTalentFrame);
    mTalentFrame->GetNode().SetLocalScale(0);
    mTalentFrame->SetColor(kWhite.WithAlpha(0));
}

void TalentWidget::ShowUnlock() {
    PopIn(*mTalentFrame, 1).Append(Tween::Fade(mTalentFrame, 0, kFadeOutSeconds));
}

void TalentWidget::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    if (!mTalentID.empty()) {
        DialogManager::Instance->CreateDialog(Constant::CockTalentTipDialog,
                                              {{"talentID", mTalentID}, {"talentStar", mTalentStar}});
        return;
    }
    const std::vector<int> levels = StaticDataInterface::Configs.GetIntArrayDataById("GainTalentByCockLvel");
    // A badge with index -1, or a slot beyond the configured levels, gives the click sound and no
    // tip.
    if (mIndex >= 0 && mIndex < std::ssize(levels))
        DialogManager::AddTipDialog(fmt::format("斗鸡{}级开启", levels[mIndex]));
}

void TalentWidgetF::ButtonClick() {
    TalentWidget::ButtonClick();
    // Runs for locked slots too, after the dialog or tip has been asked for.
    if (ChooseAction) ChooseAction(mIndex);
}

}  // namespace gf
