/*
 * Holds one card's face, place and click state, and hands presses to the action given in SetInit,
 * which must therefore run before the card can be pressed.
 */
#include "minigames/tiles/CardItem.h"

#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace gf {

void CardItem::Describe(Fields& fields) {
    GF_FIELDS(fields, _itemBtn, _imgMask, mImage, Graphic);
    GF_QUIET_HANDLER(fields, OnClickItemBtn);
}

void CardItem::SetInit(TilePlace place, Vec2 worldPosition, std::function<void(CardItem&)> action) {
    mPosVecInt = place;
    SetOrgionPos(worldPosition);
    ClickAction = std::move(action);
    GetNode().SetWorldPosition(worldPosition);
    SetClickEnable(true);
}

void CardItem::ReInit(int typeIndex, Sprite sprite) {
    mTypeIndex = typeIndex;
    mImage->SetSprite(sprite);
}

// Shade and button change together here; SetCanClick leaves the shade as it is.
void CardItem::SetClickEnable(bool canClick) {
    _imgMask->SetActive(!canClick);
    SetCanClick(canClick);
}

void CardItem::SetCanClick(bool enable) {
    _itemBtn->SetEnabled(enable);
}

bool CardItem::CanClick() const {
    return _itemBtn->IsEnabled();
}

void CardItem::PlayAnim() {
    Graphic->SetActive(true);
    Graphic->Play("animation");
}

// Records the new return position without moving the card. Nothing in this class clears mWasParked
// again.
void CardItem::Park(Vec2 worldPosition) {
    SetOrgionPos(worldPosition);
    mWasParked = true;
    SetCanClick(true);
}

}  // namespace gf
