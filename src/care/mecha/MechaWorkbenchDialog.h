#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Animator;
class CockChildItem;
class Image;
class MatingInfoItem;
class MyCockInfo;
class PropsWidget;
class TalentWidget;
class Text;

// Builds the mecha of the first recipe from its base rooster, and refits it once the player owns it.
// Constant::MechaWorkbenchDialog.
class MechaWorkbenchDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    void OnClick(const std::string& button);

protected:
    void Start() override;

private:
    // The bench.
    void InitUI(int mechaCockID);
    void ShowOnBench(const MyCockInfo& cock);
    void SetCockInfo(const MyCockInfo& cock);
    void InitSkillData(const MyCockInfo& cock);
    void InitPart(int id);
    void ShowBaseChosen(bool isChosen);
    void SelectTab(bool isStats);

    // Synthesis.
    void PickBaseCock();
    void AddCock(int64_t uid);
    void Synthesize();
    Routine Transformation();

    // Refit.
    void Refit();
    void Strengthen();
    // Opens the choice of talents, which ends in one of the next two.
    void SendMessAge();
    void StrengthCock();
    void CancleStrength();
    Routine Play(float delay);

    // The result card shows what was gained since RememberGrowth.
    void RememberGrowth(int64_t uid);
    Routine ComputeNum(float delay, int64_t uid);

    std::vector<Ref<PropsWidget>> props;
    std::vector<Ref<TalentWidget>> talentWidgets;
    Ref<Image> CockBg;
    Ref<Node> AddImage, ClickButton;
    Ref<Animator> skeleton;
    Ref<Node> CockInfo;
    Ref<Text> CockName, CockAttack;  // The latter is the fight power.
    Ref<CockChildItem> cockChildItem;
    Ref<Text> mCockHp, mCockAttack, mCockMomentum, mCockDefense;
    Ref<Text> mCockHpGrowing, mCockAttckGrowing, mCockDefenseGrowing, mCockMomentumGrowing;
    // The stats page and the growth page, and their tabs when selected and when not.
    Ref<Node> Attribute, Aqtitude, Attribute_Clcik, Aqtitude_Clcik, Attribute_NoClcik, Aqtitude_NoClcik;
    Ref<Node> Cheek, NoCheek;       // Whether a base rooster is chosen.
    Ref<Node> Hecheng, GaiZhuang;   // The synthesis section and the refit section.
    Ref<Node> MechaRemain, UIRoot;  // The reminder of the generation cap, and its panel.
    Ref<Node> MechFinish, Dialog;   // The result, and its panel.
    Ref<MatingInfoItem> infoItem;

    int mMechaCockID = 0, mBaseCockID = 0;
    int64_t MyCockID = 0;  // The chosen base rooster.
    int64_t cockUID = 0;   // The mecha being refitted.
    float hpGrowing = 0, attackGrowing = 0, defenseGrowing = 0, momentumGrowing = 0, allGrowing = 0;
    bool IsMechCock = false;  // The player owns the mecha.
    bool IsHeCheng = true;    // Ready: false from the press that starts an action to its outcome.
};

}  // namespace gf
