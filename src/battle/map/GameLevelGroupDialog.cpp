/*
 * Lays out the page of chapters that holds the player's progress, scrolls the map to the current
 * one and opens its level dialog on top. InitGameGroup picks the page, fills its slots and clears
 * the clouds from the cities reached. CenterOn then moves the content, first freely and then back
 * within its vertical and sideways limits. A click on a chapter leads on only if it is the current
 * one.
 */
#include "battle/map/GameLevelGroupDialog.h"

#include "battle/map/GameLevelGroupItem.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/ui/ScrollView.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/player/UserModel.h"
#include "tables/campaign/StaticChapter.h"

namespace gf {

void GameLevelGroupDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mGroupItem, mGroupRoot, mContentRoot, mGameGroupCitys);
    GF_HANDLER(fields, ButtonClick, "close", "WorldMap");
}

void GameLevelGroupDialog::Start() {
    InitGameGroup();
    OpenGameLevel(UserModel::Instance().mGameGroupID, UserModel::Instance().mGameLevelID);
}

void GameLevelGroupDialog::InitGameGroup() {
    const int progress = UserModel::Instance().mGameGroupID;
    const int chapterCount = static_cast<int>(StaticDataInterface::Chapter.GetAllChapter().size());
    // A player beyond the last chapter stays on its page.
    const int shown = std::clamp(progress, 1, std::max(chapterCount, 1));
    // Integer division finds the first chapter of the page. With 30 to a page, chapter 45 gives 44
    // / 30 * 30 + 1 = 31, and chapter 30 still gives 1.
    const int first = (shown - 1) / kChaptersPerPage * kChaptersPerPage + 1;
    // The last page may be short: with 70 chapters and first at 61, at most 10 slots are filled.
    const int count = std::min({kChaptersPerPage, mGroupRoot->ChildCount(), chapterCount - first + 1});
    for (int i = 0; i < count; ++i) Instantiate(mGroupItem, mGroupRoot->Child(i))->InitItem(first + i, GroupItemClick);
    if (const auto slot = mGroupRoot->Child(shown - first)) CenterOn(*slot);

    // Uses the real progress, not the clamped one: past the last chapter there is no record, and
    // all clouds go away.
    const auto* chapter = StaticDataInterface::Chapter.GetChapter(progress);
    // With CityID 2, clouds 0 and 1 are hidden and those from 2 on stay.
    for (int i = 0; i < std::ssize(mGameGroupCitys); ++i)
        mGameGroupCitys[i]->SetActive(chapter && i >= chapter->CityID);
}

void GameLevelGroupDialog::CenterOn(const Node& slot) {
    const Ref<Node> view = mContentRoot->Parent();
    // The slot's offset from the view's origin; moving the content by its opposite brings the slot
    // there.
    const Vec2 offCenter = view->ScreenToLocal(slot.ScreenPosition());
    mContentRoot->SetLocalPosition(mContentRoot->LocalPosition() - Vec3(offCenter, 0));
    // The first and the last chapters cannot come to the middle.
    const auto scroll = view->GetComponent<ScrollView>();
    // Has to follow the move above, as it pulls the overshoot back into the scroll range.
    scroll->SetNormalizedPosition(glm::clamp(scroll->NormalizedPosition(), 0.0f, 1.0f));
    KeepSidesCovered(*view);
}

void GameLevelGroupDialog::KeepSidesCovered(const Node& view) {
    // The map only scrolls upward, so its sideways limit is kept here: a chapter near the edge comes as near the middle
    // as the scenery beyond the view allows.
    const Rect shown = view.LocalRect();
    // The content's rectangle in the view's coordinates, so that both can be compared.
    const Rect content = mContentRoot->ToParent().Apply(mContentRoot->LocalRect());
    // Scenery narrower than the view stays in its middle.
    const float spare = content.Size().x - shown.Size().x;
    // For a view from -500 to 500 and content 1400 wide, the left edge may lie between -900 and
    // -500. Content 800 wide has a spare of -200 and starts at -400, which leaves 100 on either
    // side.
    const float left =
        spare > 0 ? std::clamp(content.min.x, shown.min.x - spare, shown.min.x) : shown.min.x - spare / 2;
    mContentRoot->SetLocalPosition(mContentRoot->LocalPosition() + Vec3(left - content.min.x, 0, 0));
}

void GameLevelGroupDialog::OpenGameLevel(int groupID, int levelID) {
    DialogManager::Instance->CreateDialog(Constant::GameLevelDialog, {{"groupID", groupID}, {"levelID", levelID}});
}

void GameLevelGroupDialog::GroupItemClick(int groupID) {
    const UserModel& user = UserModel::Instance();
    // Only the current chapter opens; later and earlier ones just explain why not.
    if (groupID > user.mGameGroupID) return DialogManager::AddTipDialog("请先通关前面关卡");
    if (groupID < user.mGameGroupID) return DialogManager::AddTipDialog("不能重复挑战之前的章节");
    OpenGameLevel(user.mGameGroupID, user.mGameLevelID);
}

void GameLevelGroupDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "close") Close();
    if (button == "WorldMap") DialogManager::Instance->CreateDialog(Constant::MapDialog);
}

}  // namespace gf
