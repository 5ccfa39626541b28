/*
 * Shows which of three states a tool button is in; SetState changes badge and mask together.
 */
#include "minigames/tiles/ToolCockItem.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"

namespace gf {

void ToolCockItem::Describe(Fields& fields) {
    GF_FIELDS(fields, mOneSprite, mMaskObj, mCountImg);
}

void ToolCockItem::SetState(State state) {
    mState = state;
    // An empty sprite brings back the layout's own.
    mCountImg->SetOverrideSprite(state == State::Ready ? mOneSprite : Sprite());
    mCountImg->GetNode().Parent()->SetActive(state != State::Used);
    mMaskObj->SetActive(state == State::Used);
}

}  // namespace gf
