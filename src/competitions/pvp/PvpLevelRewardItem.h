#pragma once

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

namespace gf {

class Image;
class PropsWidget;
class Text;
struct Static_PvpLevelDraw_t;

// One rung of the ladder of ranks. Layout: Pvp/RankRow.
class PvpLevelRewardItem : public Component {
public:
    void Describe(Fields& fields) override;

    // An unknown rank leaves the row as it is.
    void Init(int pvpLevel);

    // "receive"
    void ButtonClick(const std::string& button);

private:
    void ShowBadge(int current, int steps);
    void ShowRewards(const Static_PvpLevelDraw_t& rank);
    void ShowClaim();

    Ref<Node> mTop;     // Marks the last step of a tier.
    Ref<Image> mArrow;  // Leads to the next rank.
    Ref<Image> mPvpLevelIcon;
    Ref<Node> mSelectFlag;
    std::vector<Ref<PropsWidget>> Items;
    Ref<Node> mNotReceiveRoot, mReceivedRoot;
    std::vector<Ref<Image>> mStar;
    std::vector<Sprite> mStarIconSprites;  // Reached, unreached.

    int mPvpLevel = 0;
};

}  // namespace gf
