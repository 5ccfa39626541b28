/*
 * Shows one talent on a card and reports its selection through ChooseAction. InitItem stores the
 * index that ToggleBtnClick later reports, so it has to run first.
 */
#include "care/mecha/TalentItem.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/roosters/StaticTalent.h"
#include "widgets/CockCard.h"

namespace gf {

namespace {

// Each star colours the name one quality better than this.
constexpr int kStarlessQuality = 15;

}  // namespace

void TalentItem::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mTalentName, mContent, mBorderImg, mLight, mStars, mStarsSprite, mBorderSprite);
    GF_HANDLER(fields, ToggleBtnClick);
}

void TalentItem::InitItem(const std::string& talentID, int starCount, int index) {
    mIndex = index;
    if (talentID.empty()) return;
    const Static_Talent_t* talent = StaticDataInterface::Talent.GetTalent(talentID);
    if (!talent) return Log::Warn("找不到天赋：{}", talentID);
    mTalentName->SetText(talent->Name);
    // Three stars give quality 12, where a lower number is better.
    mTalentName->SetColor(GameFunction::GetColorByQuality(kStarlessQuality - starCount));
    // Stars count from 1, so one star takes the first border; at() throws on zero.
    mBorderImg->SetSprite(mBorderSprite.at(starCount - 1));
    mContent->SetText(StaticDataInterface::Talent.GetTalentDescription(talentID, starCount));
    // With two stars, the first two images get sprite 0 and the rest sprite 1.
    for (int i = 0; i < std::ssize(mStars); ++i) mStars[i]->SetSprite(mStarsSprite.at(i < starCount ? 0 : 1));
}

void TalentItem::ToggleBtnClick(bool isOn) {
    mLight->SetActive(isOn);
    // Switching a card off reports kNoChoice, not its index.
    if (ChooseAction) ChooseAction(isOn ? mIndex : kNoChoice);
}

}  // namespace gf
