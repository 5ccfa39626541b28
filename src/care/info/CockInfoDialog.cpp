/*
 * Shows a rooster from a CockInfo record instead of looking it up among the player's own. SetInfo
 * keeps a copy, has ShowSpecies draw what follows from the species, then fills in growth, score
 * and talents from the record itself. ButtonClick later opens the tips from that copy, so it
 * depends on SetInfo having accepted a record.
 */
#include "care/info/CockInfoDialog.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "model/formulas/Stats.h"
#include "model/records/CockInfo.h"
#include "tables/roosters/StaticCock.h"
#include "widgets/CockCard.h"
#include "widgets/Display.h"
#include "widgets/TalentWidget.h"

namespace gf {

void CockInfoDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mCockIcon, mCockName, mCockQulity, QulityImage, QulityImages, Attack1, Attack2, Skill,
              CockAttacks);
    GF_FIELDS(fields, AttckScore, DefenseScore, HpScore, MomentumScore, mGrowScore, mCockHpGrowingQuality,
              mCockAttackGrowingQuality, mCockDefenseGrowingQuality, mCockMomentumGrowingQuality, SkillNum);
    GF_HANDLER(fields, ButtonClick, "close", "Skill", "Skill0", "Skill1");
}

void CockInfoDialog::SetInfo(const CockInfo& info) {
    if (!info.GetSpecies()) return;
    // Stored only once the species is known, so a refused record leaves both the copy and the
    // display as they were.
    mCockInfo = info;
    ShowSpecies(*info.GetSpecies());

    Display::ShowGrowth(info.GetGrowth(CockPropertyType::Attack), *AttckScore, *mCockAttackGrowingQuality);
    Display::ShowGrowth(info.GetGrowth(CockPropertyType::Defense), *DefenseScore, *mCockDefenseGrowingQuality);
    Display::ShowGrowth(info.GetGrowth(CockPropertyType::Hp), *HpScore, *mCockHpGrowingQuality);
    Display::ShowGrowth(info.GetGrowth(CockPropertyType::Momentum), *MomentumScore, *mCockMomentumGrowingQuality);
    mGrowScore->SetText(GameFunction::GetCockGrowingScore(info));
    TalentWidget::ShowTalents(SkillNum, info.talents);
}

void CockInfoDialog::ShowSpecies(const Static_Cock_t& species) {
    GameFunction::SetCockInfo(species.ID, nullptr, mCockIcon, mCockName, QulityImage);
    const bool isMyth = species.Heterogeneous == Code(Heterogeneity::God);
    mCockQulity->SetActive(isMyth || species.Heterogeneous == Code(Heterogeneity::Heterogeneous));
    // Myth takes entry 1 and every other species entry 0. The sprite is set even while the mark is
    // hidden, so the list must not be empty, as at() throws.
    mCockQulity->SetSprite(QulityImages.at(isMyth ? 1 : 0));
    Display::ShowAttackIcon(species.Attack1, CockAttacks, *Attack1);
    Display::ShowAttackIcon(species.Attack2, CockAttacks, *Attack2);
    Display::ShowSkillIcon(species, *Skill);
}

void CockInfoDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "close") return Close();
    // The species may be missing here if SetInfo refused its record; closing comes first so that
    // it works even then.
    const Static_Cock_t* species = mCockInfo.GetSpecies();
    if (!species) return;
    if (button == "Skill") Display::OpenSkillTip(*species);
    if (button == "Skill0") Display::OpenAttackTip(species->Attack1);
    if (button == "Skill1") Display::OpenAttackTip(species->Attack2);
}

}  // namespace gf
