/*
 * Dresses one chapter's slot on the campaign map according to how its number compares with the
 * player's progress: passed, current or locked. InitItem sets the name, sprites, house and unlock
 * note in one go, and for the current chapter alone schedules the marker that pops in a moment
 * later. A click hands the chapter number to the callback given at the start.
 */
#include "battle/map/GameLevelGroupItem.h"

#include "engine/animation/Tween.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EngineHelper.h"
#include "model/player/UserModel.h"
#include "tables/campaign/StaticChapter.h"
#include "tables/campaign/StaticGamelevel.h"
#include "widgets/Display.h"

namespace gf {

namespace {

constexpr float kMarkerDelay = 0.5f, kMarkerPopTime = 0.4f;

}  // namespace

void GameLevelGroupItem::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mLevelIcon, mLevelName, mLevelID, mPoint, mPointSprites, mLastLevelIcon, mNameBg, mNameSprites,
              mPlayerIcon, mUnlockText);
    GF_HANDLER(fields, ButtonClick);
}

void GameLevelGroupItem::InitItem(int groupID, std::function<void(int)> callback) {
    mGroupID = groupID;
    mCallBack = std::move(callback);
    const auto* chapter = StaticDataInterface::Chapter.GetChapter(groupID);
    if (!chapter) return;

    const int progress = UserModel::Instance().mGameGroupID;
    mLevelName->SetText(chapter->ChapterName);
    mLevelID->SetText(groupID);
    // The current chapter falls on different sides of these two tests. At progress 12, chapter 12
    // takes name sprite 1, not yet passed, but point sprite 0, reached.
    mNameBg->SetSprite(mNameSprites.at(groupID >= progress ? 1 : 0));
    mPoint->SetSprite(mPointSprites.at(groupID > progress ? 1 : 0));
    mPoint->SetNativeSize();
    // The goal of the page is in sight from the start.
    groupID % kChaptersPerPage == 0 ? mLevelIcon->SetSprite(mLastLevelIcon) : ShowHouse(*chapter);
    // Must follow the choice of sprite, whose own size it takes.
    mLevelIcon->SetNativeSize();
    ShowUnlockNote();

    // Hidden on every item first; only the current chapter's delayed call brings it back.
    mPlayerIcon->SetActive(false);
    if (groupID == progress) Tween::Delay(this, kMarkerDelay, [this] { UpdateToPassing(); });
}

void GameLevelGroupItem::ShowHouse(const Static_Chapter_t& chapter) {
    const int progress = UserModel::Instance().mGameGroupID;
    const auto* current = StaticDataInterface::Chapter.GetChapter(progress);
    // Hides the whole item if its city lies beyond the current one. Once progress has passed the
    // last chapter there is no current record, and the item is shown.
    SetActive(!current || current->CityID >= chapter.CityID);
    // GroupIcon 4 gives "pic_house_4", or "pic_house_4_lock" while the chapter is locked.
    EngineHelper::UpdateSprite(
        fmt::format("MapGroupIcon/pic_house_{}{}", chapter.GroupIcon, mGroupID > progress ? "_lock" : ""), mLevelIcon);
}

// The next thing that this chapter still has to unlock.
void GameLevelGroupItem::ShowUnlockNote() {
    for (const int levelID : StaticDataInterface::GameLevel.GetAllLevelIDs(mGroupID)) {
        const std::string& note = StaticDataInterface::GameLevel.GetGameLevel(mGroupID, levelID)->UnLockDes;
        // Skips levels before the player's stage; the stage now being played still counts. If no
        // level qualifies, the text and its group are left untouched.
        if (note.empty() || StageKey(mGroupID, levelID) < UserModel::Instance().GetStageKey()) continue;
        mUnlockText->SetText(note);
        Display::ShowGroupOf(*mUnlockText, true);
        return;
    }
}

void GameLevelGroupItem::UpdateToPassing() {
    mPlayerIcon->SetActive(true);
    // Starts from nothing; OutBack grows slightly past full size before settling.
    mPlayerIcon->SetLocalScale(0);
    Tween::Scale(mPlayerIcon, 1.0f, kMarkerPopTime).SetEase(Ease::OutBack);
}

// InBack swells a little before shrinking. The marker ends at scale 0 but stays active.
void GameLevelGroupItem::UpdateToPassed() {
    Tween::Scale(mPlayerIcon, 0.0f, kMarkerPopTime).SetEase(Ease::InBack);
}

void GameLevelGroupItem::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    if (mCallBack) mCallBack(mGroupID);
}

}  // namespace gf
