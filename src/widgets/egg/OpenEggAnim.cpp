/*
 * Plays the burst of light in the sprites of the given quality. InitItem dresses both lights, then
 * starts the sound and the animation, and passes the callback on without keeping it.
 */
#include "widgets/egg/OpenEggAnim.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "framework/animation/AnimatorHelper.h"
#include "framework/core/AudioManager.h"
#include "model/formulas/EventWindows.h"
#include "model/formulas/Numbers.h"

namespace gf {

void OpenEggAnim::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mLight1, mLight2, mLight1Sprites, mLight2Sprites, mAnimatorHelper);
}

void OpenEggAnim::InitItem(int quality, std::function<void()> callBack) {
    const int index = GameFunction::GetCockQualitySpriteIndex(quality);
    // Both lists need a sprite for the index, since at() throws beyond the end.
    mLight1->SetSprite(mLight1Sprites.at(index));
    mLight1->SetNativeSize();
    mLight2->SetSprite(mLight2Sprites.at(index));
    mLight2->SetNativeSize();
    AudioManager::PlaySound("Sound/CatchCock");
    mAnimatorHelper->Play("OpenCatch", std::move(callBack));
}

}  // namespace gf
