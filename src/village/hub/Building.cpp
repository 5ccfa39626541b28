/*
 * Sets a building's look, its dot and its answer to a tap. Start settles the unlock level first,
 * because look and dot both depend on it, and then checks the dot every second. A tap on a
 * building with a module asks ModuleLock afresh instead of relying on the look.
 */
#include "village/hub/Building.h"

#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "framework/core/AudioManager.h"
#include "model/formulas/Eligibility.h"
#include "tables/GameEnums.h"
#include "tables/campaign/StaticGamelevel.h"
#include "village/hub/ModuleLock.h"

namespace gf {
namespace {

constexpr float kRefreshSeconds = 1;
constexpr float kLockedNameAlpha = 0.5f;

}  // namespace

void Building::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    GF_FIELDS(fields, mUnlockLevel, mAin, mRed, mNameBg, mNameBgSprites, mName, mLocked);
    GF_HANDLER(fields, ButtonClick);
}

void Building::Start() {
    // For a building with a module, the campaign table's level replaces the one from the layout.
    if (mModule != OpenModuleType::None) mUnlockLevel = StaticDataInterface::GameLevel.GetUnlockModuelLevel(mModule);
    ShowLook(IsOpen());
    RefreshRedDot();
    StartScheduler([this] { RefreshRedDot(); }, kRefreshSeconds, -1);
}

bool Building::IsOpen() const {
    return GameFunction::IsOpenFunction(mUnlockLevel);
}

void Building::ShowLook(bool isOpen) {
    mAin->Play(isOpen ? mOpenClip : "lock", Repeat::Loop);
    // The layout must supply both sprites, as at() throws when one is missing.
    mNameBg->SetSprite(mNameBgSprites.at(isOpen ? 0 : 1));
    mName->SetColor(kWhite.WithAlpha(isOpen ? 1 : kLockedNameAlpha));
    mLocked->SetActive(!isOpen);
}

void Building::RefreshRedDot() {
    // The unlock level is checked again on each call.
    if (IsOpen()) return mRed->SetActive(HasSomethingReady());
    if (!mKeepsDotWhileLocked) mRed->SetActive(false);
}

void Building::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    if (mModule == OpenModuleType::None || ModuleLock::Admit(mModule)) Enter();
}

}  // namespace gf
