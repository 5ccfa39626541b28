/*
 * Takes a campaign fight from the choice of a rooster to its start, then counts its time down.
 * InitPveUI places the enemy, sorts the player's roosters against it and selects the recommended
 * one; each tap on a card puts another on the field. The start button leads through the talent
 * choice to ApiHelper::StartBattle, and only its success locks the choice and plays the opening
 * animation, at whose end the fight begins. The order of mCocks is fixed once the list is built,
 * because the cards and mSelectedIndex refer to roosters by their place in it.
 */
#include "battle/flow/PveReadyDialog.h"

#include "battle/flow/BattleDialog.h"
#include "battle/flow/Recommendation.h"
#include "battle/hud/BattleAnim.h"
#include "combat/engine/BattleContext.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/ResultCode.h"
#include "model/formulas/EventWindows.h"
#include "model/formulas/Stats.h"
#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "model/rules/CampaignRules.h"
#include "model/rules/CockRules.h"
#include "model/run/RunningManager.h"
#include "services/DataAnalyticsManager.h"
#include "tables/StaticConfig.h"
#include "tables/campaign/StaticGamelevel.h"
#include "tables/tutorial/StaticGuide.h"
#include "village/guide/GuideManager.h"
#include "widgets/CockItem.h"

namespace gf {

using Brav::Combat::BattleContext;

namespace {

constexpr int kLevelEntered = 0;
constexpr float kSelectionFrameRoom = 16;

int FoughtStageKey() {
    return StageKey(RunningManager::Instance->GameGroupID, RunningManager::Instance->GameLevelID);
}

bool IsFirstFight() {
    const UserModel& user = UserModel::Instance();
    // Being on the first stage is not enough: once the starting guide group is finished, that
    // stage gets the ordinary panel.
    return user.GetStageKey() == StageKey(1, 1) &&
           !user.IsGuideGroupFinished(StaticDataInterface::Guide.GetStartGuideGroupID());
}

}  // namespace

void PveReadyDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mBattleDialog, mBattleAnim, mCloseButton, mCockItem, mScrollRoot, mReuseScrollRectCtrl,
              mBattleDownTime);
    GF_HANDLER(fields, ButtonClick, "close", "startMatch");
}

void PveReadyDialog::InitPveUI() {
    SetActive(true);
    if (IsFirstFight()) {
        InitFirstFight();
    } else {
        mBattleAnim->InitAnim();
        const int seconds = StaticDataInterface::Configs.GetIntDataById("BattleDownTime");
        mDownTime = static_cast<float>(seconds);
        mBattleDownTime->SetText(seconds);
    }
    const RunningManager& run = *RunningManager::Instance;
    // This needs the stage that InitFirstFight may just have set, and has to precede InitCockList,
    // which measures the roosters against mEnemyFightPowerValue.
    mBattleDialog->CreateEnemyCock(run.GameGroupID, run.GameLevelID);

    InitCockList();
    mReuseScrollRectCtrl->InitComponent(this);
    // Selects the recommended rooster just as a tap would, so that one is on the field before the
    // player touches anything.
    if (!mCocks.empty()) CockItemClickEvent(mCocks.front()->UID, 0);
    StartScheduler([this] { UpdateBattleDownTime(); }, 0, -1);
}

void PveReadyDialog::InitFirstFight() {
    IsHasGuide = true;
    mCloseButton->SetActive(false);
    BattleContext::Instance->mIsAIEnable = false;
    mBattleAnim->InitBattleAnim();
    RunningManager::Instance->GameGroupID = 1;
    RunningManager::Instance->GameLevelID = 1;
}

void PveReadyDialog::InitCockList() {
    const UserModel& user = UserModel::Instance();
    std::vector<std::pair<int, std::shared_ptr<MyCockInfo>>> byPower;
    for (const auto& [uid, cock] : user.mCocks) byPower.emplace_back(GameFunction::GetMyCockFightPower(uid), cock);
    // Without a rooster there is nothing to recommend, and the rotation below would reach past the
    // end of the list.
    if (byPower.empty()) return;
    // RecommendCock expects the strongest first. Roosters of equal power keep the order they have
    // in mCocks of the user.
    std::ranges::stable_sort(byPower, [](const auto& a, const auto& b) { return a.first > b.first; });

    std::vector<SortCock> candidates;
    for (const auto& [power, cock] : byPower) {
        mCocks.push_back(cock);
        // Against an enemy of 1000, a rooster of 1200 has a gap of 200 and one of 900 a gap of
        // -100. A gameLevelID above 0 marks it as resting.
        candidates.push_back({power - mBattleDialog->mEnemyFightPowerValue, cock->gameLevelID > 0});
    }
    const auto levelCount = std::ssize(StaticDataInterface::GameLevel.GetAllLevelIDs(user.mGameGroupID));
    const auto recommended = mCocks.begin() + RecommendCock(candidates, static_cast<int>(levelCount));
    // Brings the recommended rooster to the front and keeps the others in order of power: A, B, C,
    // D with C recommended becomes C, A, B, D.
    std::rotate(mCocks.begin(), recommended, recommended + 1);
}

Vec2 PveReadyDialog::GetItemSize() {
    return mCockItem->GetNode().Size() + kSelectionFrameRoom;
}

std::vector<Ref<Node>> PveReadyDialog::CreateUIItems(int count) {
    mCockItemList.clear();
    std::vector<Ref<Node>> nodes;
    nodes.reserve(count);
    for (int i = 0; i < count; ++i) {
        nodes.push_back(&mCockItemList.emplace_back(Instantiate(mCockItem, mScrollRoot))->GetNode());
    }
    return nodes;
}

// A card can be given another rooster later, so everything that depends on the rooster is set
// anew, flags included. itemIndex is the card's place in mCockItemList, dataIndex the rooster's in
// mCocks.
void PveReadyDialog::UpdateItem(int itemIndex, int dataIndex) {
    CockItem& card = *mCockItemList.at(itemIndex);
    const MyCockInfo* cock = mCocks.at(dataIndex).get();
    card.InitCockItem(cock, dataIndex, [this](int64_t uId, int index) { CockItemClickEvent(uId, index); });
    card.ShowCockDetailInfo(cock);
    card.ShowMyCockFightPower();
    card.ShowLockFlag();
    card.ShowRecommend(dataIndex == 0);
    card.ShowSelect(mBattleDialog->MyCockUid, mSelectedIndex);
}

void PveReadyDialog::CockItemClickEvent(int64_t uId, int index) {
    if (mIsStartBattle) return;
    mSelectedIndex = index;
    mBattleDialog->CreateMyCock(*mCocks.at(index));
    // This reaches the cards that exist now; UpdateItem marks a card when it is given a rooster.
    for (const auto& card : mCockItemList) card->ShowSelect(uId, index);
}

void PveReadyDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (mIsStartBattle) return;
    if (button == "close") return BattleDialog::LeaveFor(Constant::MainScene);
    if (button != "startMatch" || mCocks.empty()) return;
    if (ApiHelper::IsCockOnGameLevel(mBattleDialog->MyCockUid))
        return DialogManager::AddTipDialog("休息中的斗鸡不能上阵");
    OpenSelectTalentDialog([this] { StartBattle(); });
}

void PveReadyDialog::OpenSelectTalentDialog(std::function<void()> callback) {
    // Below the unlock stage the fight goes ahead at once with the rooster's own talents.
    if (FoughtStageKey() < StaticDataInterface::Configs.GetIntDataById("SelectTalentUnlockLevel")) return callback();
    const auto onPicked = [this, callback](const std::vector<CockTalentInfo>& talents) {
        mBattleDialog->RefreshMyCockTalents(talents);
        callback();
    };
    DialogManager::Instance->CreateDialog(
        Constant::GameSelectTalentDialog,
        {{"Callback", WhileAlive(this, onPicked)}, {"CurTalents", mCocks.at(mSelectedIndex)->talents}});
}

void PveReadyDialog::StartBattle() {
    const RunningManager& run = *RunningManager::Instance;
    ApiHelper::StartBattle(mBattleDialog->MyCockUid, run.GameGroupID, run.GameLevelID, [this](int code) {
        // On failure mIsStartBattle stays false, so the player can choose again or retry.
        if (code != ResultCode::Done) return;
        mIsStartBattle = true;
        Input::SetMultiTouch(true);
        GuideManager::TriggerCommand(GuideCommand::ReleaseSkill);
        mBattleAnim->StartMatch([this] { mBattleDialog->StartFight(); });
        DataAnalyticsManager::Instance().Level(FoughtStageKey(), kLevelEntered);
    });
}

void PveReadyDialog::UpdateBattleDownTime() {
    // The clock stands still during a lesson and whenever the battle is not running, which
    // includes the time spent choosing.
    if (IsHasGuide || !BattleContext::Instance->mIsRunning()) return;
    mDownTime -= BattleContext::Instance->mTimeDelta();
    // The fraction is cut off: 2.9 shows as 2, and 0.4 shows as 0 although the fight still goes
    // on. Running out of time counts as a defeat.
    mBattleDownTime->SetText(static_cast<int>(mDownTime));
    if (mDownTime <= 0) mBattleDialog->OnGameOver(false);
}

}  // namespace gf
