#pragma once

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class GameLevelItem;
class Image;
class PropsWidget;
class Text;

// The levels of one chapter, and the way into the selected one. Parameters: "groupID", "levelID" (int).
class GameLevelDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void ButtonClick(const std::string& button);

    void InitGameLevel(int groupID);
    void LevelItemClick(int groupID, int levelID);
    void StartBattle();
    void CheckPhysical();
    static void OfferStamina();

    std::vector<Ref<Node>> mMaps;  // By city.
    Ref<Text> mChapterName;
    std::vector<Ref<PropsWidget>> mPropsWidgets;
    Ref<GameLevelItem> mLevelItem;
    Ref<Node> mLevelRoot;      // Its children are the map's points.
    Ref<Image> mLockCockIcon;  // The rooster that rests on the level, in a holder of its own.
    Ref<Node> mRewardRoot;

    int mGroupId = 0, mLevelId = 0;
    std::vector<Ref<GameLevelItem>> mLevelItems;
};

}  // namespace gf
