/*
 * Shows one level on a chapter's map: its number, whether it has been reached, what it unlocks
 * and, where asked for, the boss with its fight power. InitItem fills all of this once, after
 * which only the selection changes. ShowSelectFlag turns the ring and the arrow on or off, and
 * Update bobs the arrow while it is active.
 */
#include "battle/map/GameLevelItem.h"

#include <cmath>

#include "battle/FightPower.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "model/formulas/Numbers.h"
#include "model/formulas/Stats.h"
#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "tables/campaign/StaticChapter.h"
#include "tables/campaign/StaticGamelevel.h"
#include "widgets/CockCard.h"
#include "widgets/Display.h"

namespace gf {

namespace {

// A full bob takes about 126 updates (2π / 0.05), and the summed steps carry the arrow roughly 16
// units (0.8 / 0.05) to either side of its middle.
constexpr float kBobPhasePerFrame = 0.05f, kBobStep = 0.8f;

void ShowOnPlate(Text& text, std::string content) {
    text.SetText(std::move(content));
    Display::ShowGroupOf(text, true);
}

}  // namespace

void GameLevelItem::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mLevelIcon, mLevelName, mSelect0, mSelect1, mPoint, mPointSprites, mLevelNum, mUnlockText,
              mChickenImg, mChickenPowerTxt);
    GF_HANDLER(fields, ButtonClick);
}

void GameLevelItem::InitItem(int groupID, int levelId, Callback callback, bool isShowBoss) {
    // Kept even if the level has no data, so clicks and selection still work with the right
    // numbers.
    mGroupID = groupID;
    mLevelID = levelId;
    mCallBack = std::move(callback);
    const auto* level = StaticDataInterface::GameLevel.GetGameLevel(groupID, levelId);
    if (!level) return;

    mLevelNum->SetText(fmt::format("{0}-{1}", groupID, levelId));
    if (!level->UnLockDes.empty()) ShowOnPlate(*mUnlockText, level->UnLockDes);
    // The order is the reverse of the chapter item's point sprites: here 0 is beyond the progress
    // and 1 is reached.
    mPoint->SetSprite(mPointSprites.at(StageKey(groupID, levelId) > UserModel::Instance().GetStageKey() ? 0 : 1));
    mPoint->SetNativeSize();
    if (StaticDataInterface::GameLevel.IsGroupLastLevel(groupID, levelId)) ShowHouse();
    if (isShowBoss) ShowBoss();
}

void GameLevelItem::ShowHouse() {
    const auto* chapter = StaticDataInterface::Chapter.GetChapter(mGroupID);
    if (!chapter) return;
    Display::ShowPicture(fmt::format("MapGroupIcon/pic_house_{0}", chapter->GroupIcon), mLevelIcon);
    // Made transparent rather than inactive, because ShowSelectFlag switches the active state on
    // each selection and would bring the ring back.
    mSelect0->SetAlpha(0);
}

void GameLevelItem::ShowBoss() {
    // value() throws if no enemy can be created, so the boss flag belongs only on levels that have
    // one.
    const CockInfo boss = GameFunction::CreateEnemyCock(mGroupID, mLevelID).value();
    GameFunction::SetCockInfo(boss.ID, nullptr, mChickenImg);
    mChickenImg->SetActive(true);
    ShowOnPlate(*mChickenPowerTxt, GameFunction::GetScienceNumber(FightPowerOf(boss)));
}

void GameLevelItem::ShowSelectFlag(int levelId) {
    // The plate is the name's parent, so that node decides whether the ring may show.
    mSelect0->SetActive(levelId == mLevelID && !mLevelName->GetNode().Parent()->IsActiveInHierarchy());
    mSelect1->SetActive(levelId == mLevelID);
}

void GameLevelItem::Update() {
    // The phase stops together with the position, so a level selected again resumes its bob
    // without drifting.
    if (!mSelect1->IsActive()) return;
    radian += kBobPhasePerFrame;
    // The cosine is added as a step, not set as a height, so the layout's own position stays the
    // basis of the motion.
    mSelect1->SetLocalPosition(mSelect1->LocalPosition() + Vec3(0, std::cos(radian) * kBobStep, 0));
}

void GameLevelItem::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    if (mCallBack) mCallBack(mGroupID, mLevelID);
}

}  // namespace gf
