#include "village/guide/GuideUnforceNode.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/input/Input.h"
#include "village/guide/GuidanceCut.h"
#include "village/guide/GuideHand.h"

namespace gf {

void GuideUnforceNode::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mHand);
}

void GuideUnforceNode::Init(const UnforceGuideItem& item) {
    if (!item.mPositionObj) {
        Log::Warn("A hint has nothing to point at");
        return;
    }
    mGuideItem = item;
    SetActive(true);
    mHand->PointAt(*item.mPositionObj);
}

void GuideUnforceNode::StopGuide() {
    mHand->EndGuide();
    mGuideItem.reset();
    SetActive(false);
}

void GuideUnforceNode::Update() {
    // A dialog that comes over the target, or a screen that hides it, takes the hint away with it.
    const bool isLost = mGuideItem && (!mGuideItem->mPositionObj || !IsHintVisible(*mGuideItem->mPositionObj));
    if (Input::WasPointerReleased() || isLost) StopGuide();
}

}  // namespace gf
