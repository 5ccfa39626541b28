#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/records/CockInfo.h"

namespace gf {

class Image;
class TalentWidget;
class Text;

// The growth, moves and talents of a rooster that the player need not own. Constant::CockInfoDialog.
//   "cockInfo"  CockInfo (a copy)
class CockInfoDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // Does nothing for an unknown species.
    void SetInfo(const CockInfo& info);
    void ButtonClick(const std::string& button);

protected:
    void Start() override { SetInfo(GetParameter<CockInfo>("cockInfo")); }

private:
    void ShowSpecies(const Static_Cock_t& species);

    Ref<Image> mCockIcon, QulityImage;
    Ref<Text> mCockName;
    Ref<Image> mCockQulity;            // The variant or myth mark.
    std::vector<Sprite> QulityImages;  // Variant, myth.
    Ref<Image> Attack1, Attack2, Skill;
    std::vector<Sprite> CockAttacks;  // By attack kind from 1.
    Ref<Text> AttckScore, DefenseScore, HpScore, MomentumScore, mGrowScore;
    Ref<Image> mCockHpGrowingQuality, mCockAttackGrowingQuality, mCockDefenseGrowingQuality,
        mCockMomentumGrowingQuality;
    std::vector<Ref<TalentWidget>> SkillNum;

    CockInfo mCockInfo;
};

}  // namespace gf
