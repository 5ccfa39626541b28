#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

namespace gf {

class Image;
class Text;

// One level on a chapter's map.
class GameLevelItem : public Component {
public:
    using Callback = std::function<void(int groupID, int levelID)>;

    void Describe(Fields& fields) override;

    void InitItem(int groupID, int levelId, Callback callback, bool isShowBoss);
    // Marks the button if it is that level's.
    void ShowSelectFlag(int levelId);

private:
    void Update() override;
    void ButtonClick();
    void ShowHouse();
    void ShowBoss();

    Ref<Image> mLevelIcon, mPoint;
    std::vector<Sprite> mPointSprites;  // Beyond the progress, reached.
    Ref<Image> mSelect0;                // The ring round the point.
    Ref<Node> mSelect1;                 // The bobbing arrow.
    // Its plate is the layout's to show; where it shows, the ring stays away.
    Ref<Text> mLevelName;
    Ref<Text> mLevelNum, mUnlockText;
    Ref<Image> mChickenImg;
    Ref<Text> mChickenPowerTxt;

    float radian = 0;
    int mGroupID = 0, mLevelID = 0;
    Callback mCallBack;
};

}  // namespace gf
