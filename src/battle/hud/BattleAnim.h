#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

namespace gf {

class Image;
class OpacityGroup;

// The animations that lead into a fight. Each ends, without its callbacks, when this component goes.
class BattleAnim : public Component {
public:
    using Callback = std::function<void()>;

    void Describe(Fields& fields) override;

    // Campaign: the pre-fight panel; or, for the very first fight, the fight screen at once.
    void InitAnim();
    void InitBattleAnim();
    // From the pre-fight panel to the fight screen.
    void StartMatch(Callback startBattle);

    // PvP: both teams slide in; the ready screen gives way to the fight screen; the banner of a round, counted from 0.
    void StartReadyFight1(Callback callBack);
    void StartReadyFight2(Callback callBack);
    void StartRoundFight(int roundIndex, Callback atMidpoint, Callback atEnd);

    // A decided campaign fight: its plates, clock and buttons fade out rather than show through the result over them.
    void DismissFightScreen();

private:
    void ResetStartIcon();
    // While the fight screen comes in.
    void PrepareFight();

    Ref<Image> mReadyRound;
    std::vector<Sprite> mReadyRoundSprite;
    Ref<Image> mStartIcon;
    Ref<OpacityGroup> mBattleRoot, mMatchRoot;
    Ref<Node> mCockListRoot;
    Ref<OpacityGroup> mReadyUICanvas, mFightUICanvas, mBattleButtonCanvas;
    Ref<OpacityGroup> mClockCanvas;  // The campaign's countdown.
    Ref<Node> mMyReayCockRoot, mEnemyReayCockRoot, mReayStartBg;
    Ref<Image> mReayStartTittle;
};

}  // namespace gf
