/*
 * Builds one button per level of a chapter, tracks which level is selected and takes the player
 * into its fight. Start creates the buttons and selects the level given as a parameter; later
 * clicks go through the same LevelItemClick. The selection kept in mGroupId and mLevelId is what
 * the fight button uses. From there StartBattle may ask for confirmation, and CheckPhysical either
 * enters the battle or offers a stamina refill.
 */
#include "battle/map/GameLevelDialog.h"

#include "battle/campaign/LevelReward.h"
#include "battle/flow/BattleDialog.h"
#include "battle/map/GameLevelItem.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/DataConstant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/ResultCode.h"
#include "model/formulas/EventWindows.h"
#include "model/player/UserModel.h"
#include "model/rules/CampaignRules.h"
#include "model/rules/CockRules.h"
#include "model/rules/ResourceRules.h"
#include "model/run/RunningManager.h"
#include "tables/StaticConfig.h"
#include "tables/campaign/StaticChapter.h"
#include "tables/campaign/StaticGamelevel.h"
#include "widgets/CockCard.h"
#include "widgets/Display.h"
#include "widgets/PropsWidget.h"

namespace gf {

void GameLevelDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mMaps, mChapterName, mPropsWidgets, mLevelItem, mLevelRoot, mLockCockIcon, mRewardRoot);
    // These names must match the strings that ButtonClick compares; one it doesn't know only plays
    // the click sound.
    GF_HANDLER(fields, ButtonClick, "close", "fighting", "quite");
}

void GameLevelDialog::Start() {
    const int groupID = GetParameter<int>("groupID");
    InitGameLevel(groupID);
    // Comes after InitGameLevel, because selecting a level marks the buttons created there.
    LevelItemClick(groupID, GetParameter<int>("levelID"));
}

void GameLevelDialog::InitGameLevel(int groupID) {
    const std::vector<int> levelIDs = StaticDataInterface::GameLevel.GetAllLevelIDs(groupID);
    for (const int levelID : levelIDs) {
        // PointIndex counts from 1, children from 0: index 3 uses child 2. A level whose point
        // isn't on the map gets no button.
        const auto point =
            mLevelRoot->Child(StaticDataInterface::GameLevel.GetGameLevel(groupID, levelID)->PointIndex - 1);
        if (!point) continue;
        const auto select = [this](int group, int level) { LevelItemClick(group, level); };
        mLevelItems.push_back(Instantiate(mLevelItem, point));
        // The last level in the list is the one that shows its boss.
        mLevelItems.back()->InitItem(groupID, levelID, select, levelID == levelIDs.back());
    }

    const auto* chapter = StaticDataInterface::Chapter.GetChapter(groupID);
    if (!chapter) return;
    mChapterName->SetText(chapter->ChapterName);
    // CityID counts from 1 as well: city 2 shows mMaps[1] and hides the others.
    for (int i = 0; i < std::ssize(mMaps); ++i) mMaps[i]->SetActive(chapter->CityID == i + 1);
}

void GameLevelDialog::LevelItemClick(int groupID, int levelID) {
    // Stored before the lookup below, so the selection can name a level without data. StartBattle
    // therefore looks it up again and shows a tip if there is none.
    mGroupId = groupID;
    mLevelId = levelID;
    for (const auto& item : mLevelItems) item->ShowSelectFlag(levelID);
    const auto* level = StaticDataInterface::GameLevel.GetGameLevel(groupID, levelID);
    if (!level) return;
    ShowLevelReward(mPropsWidgets, *level, false);

    // A rooster resting on the level takes the place of the rewards; exactly one of the two is
    // shown.
    const auto resting = UserModel::Instance().FindCock(ApiHelper::GetCockLockedByGameLevel(groupID, levelID));
    Display::ShowGroupOf(*mLockCockIcon, resting != nullptr);
    mRewardRoot->SetActive(!resting);
    if (resting) GameFunction::SetCockInfo(resting->ID, nullptr, mLockCockIcon);
}

void GameLevelDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "close") Close();
    if (button == "fighting") StartBattle();
    if (button == "quite") DialogManager::Instance->DestroyAllDialog();
}

void GameLevelDialog::StartBattle() {
    if (!StaticDataInterface::GameLevel.GetGameLevel(mGroupId, mLevelId)) {
        return DialogManager::AddTipDialog(fmt::format("不存在的关卡数据:groupID:{0},levelID:{1}", mGroupId, mLevelId));
    }
    // With progress at level 5, level 5 starts at once, while level 3 counts as cleared and asks
    // first, since a repeat gives no reward and can replace the resting rooster.
    if (mLevelId >= UserModel::Instance().mGameLevelID) return CheckPhysical();
    DialogManager::AddPopDialog(
        "当前关卡已通关，重复挑战可以<color=#FD1D41>替换休息斗鸡</color>，但是<color=#FD1D41>无法获得奖励</"
        "color>，是否继续挑战",
        WhileAlive(this, [this] { CheckPhysical(); }), [] {});
}

void GameLevelDialog::CheckPhysical() {
    if (!ApiHelper::PhysicalIsEnough(-1)) return OfferStamina();
    // Captures nothing from the dialog, so the reply doesn't depend on it. The battle type is set
    // before leaving for the battle scene, and any code but Done leaves the player here.
    ApiHelper::EntryBattle(mGroupId, mLevelId, [](int code) {
        if (code != ResultCode::Done) return;
        RunningManager::Instance->CurBattleType = BattleType::Pve;
        BattleDialog::LeaveFor(Constant::BattleScene);
    });
}

void GameLevelDialog::OfferStamina() {
    // Passed on by copy, as both lambdas run after this method has returned. The refill doesn't
    // start the fight; the player has to press the button again.
    const auto refill = [] {
        ApiHelper::UpdatePhysicalPower(StaticDataInterface::Configs.GetLongDataById("StartPhysicalPower"));
        DialogManager::AddTipDialog("体力已恢复");
    };
    const auto watch = [refill] { GameFunction::ShowRewardAd(DataConstant::AdPosition_RecoverStageEnergy, refill); };
    DialogManager::AddVideoPopDialog("当前体力不足，观看广告可立即回满，是否观看？", watch, [] {});
}

}  // namespace gf
