#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

namespace gf {

class Image;
class Text;
struct Static_Chapter_t;

inline constexpr int kChaptersPerPage = 30;

// One chapter on the campaign map.
class GameLevelGroupItem : public Component {
public:
    void Describe(Fields& fields) override;

    void InitItem(int groupID, std::function<void(int groupID)> callback);

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // Shrinks the "you are here" marker away.
    void UpdateToPassed();

private:
    void ButtonClick();
    void ShowHouse(const Static_Chapter_t& chapter);
    void ShowUnlockNote();
    // Pops the "you are here" marker in.
    void UpdateToPassing();

    Ref<Image> mLevelIcon, mPoint, mNameBg;
    Ref<Text> mLevelName, mLevelID, mUnlockText;
    std::vector<Sprite> mPointSprites;  // Reached, locked.
    std::vector<Sprite> mNameSprites;   // Passed, not yet passed.
    Sprite mLastLevelIcon;
    Ref<Node> mPlayerIcon;

    int mGroupID = 0;
    std::function<void(int)> mCallBack;
};

}  // namespace gf
