/*
 * Shows one talent card and reports its first tap. Init fills it from the talent table, arms the
 * callback and pops the card in; it runs again on the same card when the offer is redrawn.
 */
#include "battle/campaign/SelectTalentItem.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "tables/roosters/StaticTalent.h"
#include "widgets/CockCard.h"

namespace gf {

namespace {

constexpr float kPopInScale = 0.4f, kPopInTime = 0.3f;
constexpr float kLightUpTime = 0.2f;

}  // namespace

void SelectTalentItem::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mSkillName, mSkillTalent, mAddPower, mLight, mFrameImage, mFrameList);
    GF_QUIET_HANDLER(fields, ButtonClick);
}

void SelectTalentItem::Init(const std::string& talentId, int star, int power, Callback callback) {
    mData = StaticDataInterface::Talent.GetTalent(talentId);
    mStar = star;
    mCallback = std::move(callback);
    // Stars count from 1 and frames from 0; at() throws for a star that has no frame.
    mFrameImage->SetSprite(mFrameList.at(star - 1));
    mAddPower->SetText(fmt::format("+{}", power));
    mSkillName->SetText(mData->Name);
    mSkillName->SetColor(GameFunction::GetColorByQuality(Constant::Cock_Quality_Min - star));
    mSkillTalent->SetText(StaticDataInterface::Talent.GetTalentDescriptionEx(talentId, star));
    Show();
}

void SelectTalentItem::Show() {
    SetActive(true);
    // A redraw may come during the last pop-in, whose tween would go on scaling the node.
    Clear();
    GetNode().SetLocalScale(kPopInScale);
    mTween = Tween::Scale(&GetNode(), 1.0f, kPopInTime).SetEase(Ease::OutBack);
}

void SelectTalentItem::ShowLight() {
    mLight->SetActive(true);
    mLight->SetAlpha(0);
    Tween::Fade(mLight, 1, kLightUpTime);
}

void SelectTalentItem::ButtonClick() {
    // Emptied before the call, so a second tap finds nothing until Init arms the card again.
    if (const auto callback = std::exchange(mCallback, {})) callback(mData->ID, mStar);
}

}  // namespace gf
