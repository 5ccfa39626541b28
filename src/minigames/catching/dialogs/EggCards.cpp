/*
 * Fills the egg cards of the catching dialogs from the egg and catch tables. ShowEgg does the
 * shared part, and each subclass then chooses between the info side and the lock side. The list
 * card shows its side at once, while the upgrade card starts locked, waits for its animation to
 * call AnimEndEvent, and then takes its panel away.
 */
#include "minigames/catching/dialogs/EggCards.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EngineHelper.h"
#include "framework/dialogs/DialogManager.h"
#include "model/player/UserModel.h"
#include "tables/catching/StaticCatch.h"
#include "tables/catching/StaticEgg.h"
#include "widgets/Display.h"

namespace gf {

namespace {

constexpr float kRevealedSeconds = 0.8f;

int UnlockLevel(int eggID) {
    return StaticDataInterface::Catch.GetCatchLevelByEggID(eggID);
}

}  // namespace

void EggCard::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mEggInfoRoot, mEggLockRoot, mBg, mEggIcon, mQualitys, mLevel);
}

bool EggCard::IsUnlocked(int eggID) {
    // The unlocking level itself counts: an egg of level 5 is open at 5 and closed at 4.
    return UserModel::Instance().mCatchLevel >= UnlockLevel(eggID);
}

bool EggCard::ShowEgg(int eggID, int level) {
    const auto* egg = StaticDataInterface::Egg.GetEgg(eggID);
    // Tested before anything is written, so a refused card keeps its old egg and pictures.
    if (!egg) return false;
    mEggID = eggID;
    mLevel->SetText(level);
    Display::ShowPicture(fmt::format("EggIcon/egg_{}", eggID), mEggIcon);
    EngineHelper::UpdateSprite(fmt::format("EggQualityBg/eggBg_{}", eggID), mBg);

    const auto qualities = StaticDataInterface::Egg.GetHatchQualities(eggID);
    for (size_t i = 0; i < mQualitys.size(); ++i) {
        // Slots without a quality are hidden: two qualities in four slots leave the last two off.
        mQualitys[i]->SetActive(i < qualities.size());
        if (i < qualities.size())
            EngineHelper::UpdateSprite(fmt::format("EggQuality/eggQuality_{}", qualities[i]), mQualitys[i]);
    }
    return true;
}

void UnlockCockItem::Describe(Fields& fields) {
    EggCard::Describe(fields);
    GF_HANDLER(fields, ButtonCliick);
}

void UnlockCockItem::InitItem(int eggID) {
    if (!ShowEgg(eggID, UnlockLevel(eggID))) return;
    mEggInfoRoot->SetActive(IsUnlocked(eggID));
    mEggLockRoot->SetActive(!IsUnlocked(eggID));
}

void UnlockCockItem::ButtonCliick() {
    AudioManager::PlayDefaultClickSound();
    DialogManager::AddTipDialog(IsUnlocked(mEggID) ? "蛋已解锁，会随机出现在蛋诞山呢~"
                                                   : fmt::format("蛋诞山升级到{}级才会出现哟~", UnlockLevel(mEggID)));
}

void UpLvUnLockCockItem::Describe(Fields& fields) {
    EggCard::Describe(fields);
    GF_HANDLER(fields, AnimEndEvent);
}

void UpLvUnLockCockItem::InitItem(int eggID, int lv) {
    // Without this the panel would stay over the dialog, as no animation would start to end it.
    if (!ShowEgg(eggID, lv)) return Hide();
    mEggInfoRoot->SetActive(false);
    mEggLockRoot->SetActive(true);
    GetComponent<Animator>()->SetTrigger("IsShow");
}

void UpLvUnLockCockItem::AnimEndEvent() {
    mEggLockRoot->SetActive(false);
    // The lock side is gone by now. The info side still depends on the player's level, read at
    // this moment.
    mEggInfoRoot->SetActive(IsUnlocked(mEggID));
    // The turned card stays readable for 0.8 seconds before its panel goes.
    CallAfter(kRevealedSeconds, [this] { Hide(); });
}

void UpLvUnLockCockItem::Hide() {
    GetNode().Parent()->SetActive(false);
}

}  // namespace gf
