#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

namespace gf {

class CockInfo;
class Details;
class Image;
class Information;
class ScrollView;
class Text;

// The atlas scene's controller: the list of species by quality, the way to and from a species' page, and the fight
// that demonstrates its skill.
class AtlasDialog : public Component {
public:
    void Describe(Fields& fields) override;

    // Adds the cards of that quality to the list.
    void GetSquaresInformation(int quality);
    // A quality tab, by the name of its quality.
    void ToggleClickByquity(const std::string& key, bool isOn);
    void ChickenInformationClick(int cockID);
    // From a page to the list, from the list to the village.
    void FallbackClick();
    // For developers: "gain" grants the species shown, "nextGain" makes it the next one gained.
    void GMButtonClick(const std::string& key);

    // The demonstration: AtlasDialogDemonstration.cpp.

    // Stages a fight in which the species casts the skill, over and over. With `isOpen`, a demonstration of the same
    // species just goes on.
    void ResetBattle(int cockID, std::string skillID, bool isOpen);
    // Leaves two idle roosters on the field.
    void EndBattle();
    static std::shared_ptr<CockInfo> CreateCockInfo(int cockID);

protected:
    void Start() override;

private:
    enum class BattleState { Idle, WaitingToCast, WaitingToRestart };

    void Update() override;

    void stratumCitation(bool isDetailsShown);
    void ShowTalentButton(int cockID);

    void InitBattle();
    void StageFight(int cockID);
    void ReleaseSkill();

    Ref<Node> Zhu;         // The list view.
    Ref<Details> stratum;  // The species' page.
    Ref<Information> ChickenInform;
    Ref<Node> PlaceSquares;
    Ref<ScrollView> mList;

    Ref<Node> Parser;  // The talent button, and its parts.
    Ref<Node> BigXingXing, ParserSkillNameImage;
    Ref<Text> ParserSkillName;
    Ref<Image> mTalentBg;
    std::vector<Sprite> mTalentBgSprites;  // By talent type, from 1.

    Ref<Node> Getitnow, Getitnexttime;

    bool Cut = false;  // A page is open.
    int mSelectCockID = 0;

    BattleState mBattleState = BattleState::Idle;
    float mBattleTimer = 0;
    int mCurBattleCockId = 0;
    std::string mCurBattleCockSkill;
};

}  // namespace gf
