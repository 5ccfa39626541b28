/*
 * Plays animator states through a chain of one-shot timers: each callback plays its item and
 * schedules the next. The index only grows, so the list runs once, and an empty list schedules
 * nothing.
 */
#include "combat/engine/effects/SequenceAnim.h"

#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"

namespace gf::Brav::Combat {

void SequenceAnim::AnimationItem::Describe(Fields& fields) {
    GF_FIELDS(fields, stateName, intervalTime);
}

void SequenceAnim::Describe(Fields& fields) {
    EffectBase::Describe(fields);
    GF_FIELDS(fields, mList);
}

void SequenceAnim::Start() {
    mAnimator = GetNode().GetComponentInChildren<Animator>();
    StartAnimation();
}

void SequenceAnim::StartAnimation() {
    if (mCurIndex >= mList.size()) return;
    const auto playNext = [this] {
        // The index has to advance before StartAnimation runs again, or the same item would
        // repeat.
        mAnimator->Play(mList[mCurIndex++].stateName);
        StartAnimation();
    };
    // Delays of 1, 2 and 3 start their states about 1, 3 and 6 seconds after Start.
    StartSchedulerOnce(playNext, static_cast<float>(mList[mCurIndex].intervalTime));
}

}  // namespace gf::Brav::Combat
