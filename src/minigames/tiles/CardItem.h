#pragma once

#include <functional>

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"
#include "minigames/tiles/LevelConfigData.h"

namespace gf {

class Animator;
class Button;
class Image;

// One card of the tile game.
class CardItem : public Component {
public:
    void Describe(Fields& fields) override;

    void SetInit(TilePlace place, Vec2 worldPosition, std::function<void(CardItem&)> action);
    // Gives it a face. Types count from 1.
    void ReInit(int typeIndex, Sprite sprite);
    int TypeIndex() const { return mTypeIndex; }
    TilePlace Place() const { return mPosVecInt; }

    // Also shades a card that cannot be picked.
    void SetClickEnable(bool canClick);
    void SetCanClick(bool enable);
    bool CanClick() const;
    // The burst with which three of a kind vanish.
    void PlayAnim();

    // Where an undo sends it.
    Vec2 OrigonPos() const { return mOrigonPos; }
    void SetOrgionPos(Vec2 worldPosition) { mOrigonPos = worldPosition; }
    // From then on it has no place among the layers, and covers nothing.
    void Park(Vec2 worldPosition);
    bool WasParked() const { return mWasParked; }

private:
    void OnClickItemBtn() { ClickAction(*this); }

    Ref<Button> _itemBtn;
    Ref<Image> _imgMask, mImage;
    Ref<Animator> Graphic;

    std::function<void(CardItem&)> ClickAction;
    TilePlace mPosVecInt;
    Vec2 mOrigonPos;
    int mTypeIndex = 0;
    bool mWasParked = false;
};

}  // namespace gf
