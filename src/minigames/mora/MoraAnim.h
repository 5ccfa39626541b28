#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

namespace gf {

class Image;

// Deals, turns and gathers the cards of MoraDialog. Each callback runs when its part of the show has ended.
// All the cards and both show points share one parent.
class MoraAnim : public Component {
public:
    using Callback = std::function<void()>;

    void Describe(Fields& fields) override;

    void InitUI();
    void StartGame(Callback callBack);
    void AgainGame(Callback callBack);
    // Lays the player's card face down on the table.
    void ShowSelfCard(int index, Callback callBack);
    // Turns both played cards over and sweeps the banner across. The indexes count from 0.
    void PlayRoundResult(int selfCardIndex, int eggMoraIndex, Callback callBack);

private:
    struct Place {
        Vec3 position, angles;
    };
    struct CardRow {
        std::vector<Ref<Image>> cards;
        std::vector<Place> places;
        float spread;
    };

    Tween Deal(const CardRow& row);
    // The egg lays one of its cards down, and the player is asked for one.
    Tween Challenge();

    Ref<Image> mBg;
    Ref<OpacityGroup> mEggBg, mEggIcon, mSelfBg, mTableBg, mTip, mSelectTittle, mSliderBar;
    Ref<OpacityGroup> mButtonCheck, mButtonOK, mButtonCanle;
    Ref<Node> mGoldBg, mEggShowCard, mSeflShowCard;
    std::vector<Ref<Image>> mEggCards, mSelfCards;
    Sprite mCardBg;
    std::vector<Sprite> mCardSprites;
    Ref<OpacityGroup> mRoundResultMark;  // Inside the holder that slides.

    CardRow mEggRow, mSelfRow;
    int mEggCardIndex = 0;
    Tween mOpening;
};

}  // namespace gf
