#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace gf {

class AtlasDialog;
class Image;
class Text;
class Toggle;
struct Static_Cock_t;

// One species' page of the atlas: its stats, where it is found, its tasks, its skill and its talent.
class Details : public Component {
public:
    // Draws the mark that the species' Heterogeneity earns, if any.
    static void QualityShenOrYi(int heterogeneous, Image& myth, Image& variant);
    // Lights the stars of a species' own talent, and answers how many. The group's children cover them in order.
    static int GetStar(int heterogeneous, Node& covers);

    void Describe(Fields& fields) override;

    void SetDetails(int cockID);
    void DefaultTag();
    void HidePanels() { ShowPanel(nullptr); }

    // "Active" and "Parser" open the skill and the talent panel; "Fallback" and "Fallback2" close them.
    void Skill_button(const std::string& key);
    void OnToggleClick(bool isOn);

private:
    void ShowModel();
    void SetTaskDescriptionAndFinshText(int gainType);
    static void OKOrNoText(Node& doneMark, Node& notDoneMark, bool isDone);
    void ShowSkill();
    void ShowTalent();
    // Shows one of the two panels, or neither.
    void ShowPanel(const Node* panel);

    Ref<AtlasDialog> manager;
    Ref<Node> mShowcase;  // Hides the field on which the skill is demonstrated.
    Ref<Node> mModelRoot;
    Ref<Image> CockIcon, CockQuality_shen, CockQuality_yi, mQuality;
    Ref<Text> CockName;

    Ref<Toggle> toggle;  // The first tab.
    Ref<Text> mAttack, mDefense, mHp, mMomentum;
    Ref<Text> Fetch_text;
    std::vector<Ref<Text>> Task_text;
    std::vector<Ref<Node>> Progress_OK, Progress_No;
    Ref<Text> Task_text4;  // The bonus that the tasks earn,
    Ref<Node> TaskOK, BG;  // and its look with and without them done.

    Ref<Image> Active_Skill;
    Ref<Node> Active_skill;
    Ref<Image> ChickIcon;
    Ref<Text> ChickName, ChickDescription;

    Ref<Node> Parser_skill;
    Ref<Text> ChickSkillName, ChickSkillDescription;
    Ref<Node> XingXing;

    const Static_Cock_t* Cocks = nullptr;
};

}  // namespace gf
