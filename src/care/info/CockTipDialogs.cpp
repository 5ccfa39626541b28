/*
 * Fills small tips from the parameters they were opened with. Each Describe binds the layout's
 * nodes after those of the base class, and the content is then set in Start: from the static
 * tables for skills and talents, straight from the parameter for a property. The dialogs share no
 * state.
 */
#include "care/info/CockTipDialogs.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/EngineHelper.h"
#include "tables/roosters/StaticSkill.h"
#include "tables/roosters/StaticTalent.h"
#include "widgets/TalentWidget.h"

namespace gf {

void CockNormalAttackDialog::Describe(Fields& fields) {
    NoticeDialog::Describe(fields);
    GF_FIELDS(fields, mAttacks);
}

void CockNormalAttackDialog::Init(int attackIndex) {
    // Kinds count from 1 and the list from 0: kind 2 shows mAttacks[1] and hides the rest. A kind
    // outside the list hides them all.
    for (int i = 0; i < std::ssize(mAttacks); ++i) mAttacks[i]->SetActive(attackIndex == i + 1);
}

void CockSkillTipDialog::Describe(Fields& fields) {
    NoticeDialog::Describe(fields);
    GF_FIELDS(fields, mSkillIcon, mSkillName, mDescription);
}

void CockSkillTipDialog::Start() {
    const Static_Skill_t* skill = StaticDataInterface::Skill.GetSkill(GetParameter<std::string>("skillID"));
    // An unknown skill leaves the layout's own icon and texts in place.
    if (!skill) return;
    EngineHelper::UpdateSprite("Skill/SkillIcon0/" + skill->Icon, mSkillIcon);
    mSkillName->SetText(skill->Name);
    mDescription->SetText(skill->Description);
}

void CockTalentTipDialog::Describe(Fields& fields) {
    NoticeDialog::Describe(fields);
    GF_FIELDS(fields, mTalentWidget, mDescription);
}

void CockTalentTipDialog::Start() {
    const auto talentID = GetParameter<std::string>("talentID");
    const int star = GetParameter<int>("talentStar");
    mDescription->SetText(StaticDataInterface::Talent.GetTalentDescription(talentID, star));
    mTalentWidget->InitItem(talentID, star, -1);
}

void CockPropertyTipDialog::Describe(Fields& fields) {
    NoticeDialog::Describe(fields);
    GF_FIELDS(fields, mTip);
}

void CockPropertyTipDialog::Start() {
    mTip->SetText(GetParameter<std::string>("tip"));
}

}  // namespace gf
