/*
 * Plays an egg's opening in two stages. InitItem prepares the pictures and starts PlayCatchEgg;
 * when that animation ends, PlayOpenEgg hands over to OpenEggAnim, whose end hides everything and
 * runs the caller's callback.
 */
#include "widgets/egg/CatchEggAnim.h"

#include <fmt/format.h>

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "framework/animation/AnimatorHelper.h"
#include "framework/core/AudioManager.h"
#include "model/formulas/EventWindows.h"
#include "widgets/CockCard.h"
#include "widgets/Display.h"
#include "widgets/egg/OpenEggAnim.h"

namespace gf {

namespace {

// The egg stays until the light has grown over it.
constexpr float kEggLingerSeconds = 0.5f;

}  // namespace

void CatchEggAnim::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mEggIcon, mCricle, mCatchAnimatorHelper, mOpenEggAnim);
}

void CatchEggAnim::InitItem(int eggID, int quality, std::function<void()> callBack) {
    mCallBack = std::move(callBack);
    mQuality = quality;
    Display::ShowPicture(fmt::format("EggIcon/egg_{}", eggID), mEggIcon);
    mCricle->SetColor(GameFunction::GetColorByQuality(eggID));
    // An earlier run leaves the light switched on, so it is put out before the egg starts.
    mOpenEggAnim->SetActive(false);
    PlayCatchEgg();
}

void CatchEggAnim::PlayCatchEgg() {
    // The end of a run hides this component, so a replay has to switch it on again.
    SetActive(true);
    mEggIcon->SetActive(true);
    mCricle->SetActive(true);
    mCatchAnimatorHelper->Play("CatchEgg", [this] { PlayOpenEgg(); });
    AudioManager::PlaySound("Sound/eggBroken");
}

void CatchEggAnim::PlayOpenEgg() {
    CallAfter(kEggLingerSeconds, [this] { HideEggIcon(); });
    mCricle->SetActive(false);
    mOpenEggAnim->SetActive(true);
    mOpenEggAnim->InitItem(mQuality, [this] {
        SetActive(false);
        // The member is emptied before the call, so the callback runs once and may itself call
        // InitItem. Hiding comes first for the same reason: done afterwards, it would hide the new
        // run.
        if (const auto callBack = std::exchange(mCallBack, {})) callBack();
    });
}

void CatchEggAnim::HideEggIcon() {
    mEggIcon->SetActive(false);
}

}  // namespace gf
