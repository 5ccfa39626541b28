/*
 * Fills the lobby from the player's model and leads from a chosen line-up through the search into
 * the battle scene. The line-up has no copy here: each slot item holds its own uid, and LineUpUIDs
 * reads them back when a match is checked or requested. A search passes from FindEnemy's checks to
 * StartMatch and on to EnterFight, with ShowSearching switching the view. The searching and guide
 * flags meet in ShowExits, which decides whether the player may leave.
 */
#include "competitions/pvp/PvpDialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "competitions/pvp/PvpAddCockItem.h"
#include "competitions/pvp/PvpBoxItem.h"
#include "competitions/pvp/PvpDisplay.h"
#include "engine/animation/Animator.h"
#include "engine/core/BuildInfo.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EngineHelper.h"
#include "framework/dialogs/DialogManager.h"
#include "model/ResultCode.h"
#include "model/formulas/Stats.h"
#include "model/player/UserModel.h"
#include "model/rules/PvpRules.h"
#include "model/run/RunningManager.h"
#include "tables/pvp/StaticPvpLevelDraw.h"
#include "village/guide/GuideManager.h"
#include "widgets/Display.h"

namespace gf {
namespace {

// Looked up afresh on each call, so a read after the model changes gives the new figures. mPvpInfo
// must be set before the lobby starts.
const PvpInfo& Standing() {
    return *UserModel::Instance().mPvpInfo;
}

// Keeps the power next to the uid, so that sorting does not work it out again for each comparison.
struct RatedCock {
    int64_t uid;
    int fightPower;
};

// Equal powers keep the order in which mCocks lists them, so a tie does not reshuffle the default
// line-up. Powers 50, 80, 80 come out as the second, the third and then the first.
std::vector<RatedCock> StrongestFirst() {
    std::vector<RatedCock> cocks;
    for (const auto& [uid, cock] : UserModel::Instance().mCocks)
        cocks.push_back({uid, GameFunction::GetMyCockFightPower(uid)});
    std::ranges::stable_sort(cocks, std::greater{}, &RatedCock::fightPower);
    return cocks;
}

// A slot is free when its entry exists but holds nothing; with no entries at all the answer is
// false.
bool HasFreeChestSlot() {
    return std::ranges::any_of(Standing().pvpRewardBoxInfos, [](const auto& slot) { return !slot.second; });
}

}  // namespace

void PvpDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mUserNameTxt, mSegmentImg, mStar, mStarIconSprites, mLvText, mMaxFightTxt, mTicketTxt, mScoreTxt,
              mWinCountObjs, mCockItems, mPvpBoxs);
    GF_FIELDS(fields, mFindEnemyObj, mCancleFindObj, mCloseButton, mFindSkeleton, mGMButtonGainBox, mGMButtonWinOnce);
    // ButtonClick and DeveloperClick compare against these same words, so a new button needs a
    // change in both places. The guide's words below come from the table that EndGuideEvent runs,
    // which keeps those two in step.
    GF_HANDLER(fields, ButtonClick, "CloseBtn", "CancleFind", "FindEnemy", "AddTicket", "Segment", "ChestExplain",
               "FExplain", "GMGainBox", "GMFightWinOnce");
    GF_WORDS_HANDLER(fields, EndGuideEvent, GuideEnds().Words());
}

void PvpDialog::Start() {
    // Kept as a member because two places hand it out: the schedule below and the ticket dialog's
    // callback. It has to be set before either uses it.
    mUpdateTicketAction = WhileAlive(this, [this] { UpdateTickerTxt(); });
    mStartMatchEvent = WhileAlive(this, [this] { StartMatch(); });
    mGMButtonGainBox->SetActive(BuildInfo::IsDeveloperBuild());
    mGMButtonWinOnce->SetActive(BuildInfo::IsDeveloperBuild());
    Init();
    // Init has already shown both values; the schedules refresh them while the lobby stays open.
    StartScheduler([this] { ShowBestFightPower(); }, 1, -1);
    StartScheduler(mUpdateTicketAction, 1, -1);
}

// Runs at the start and again after a developer's win, so its steps set the widgets from the model
// and add nothing to what is there.
void PvpDialog::Init() {
    // Without a nickname, the name text and the guide's signal wait for the naming dialog to call
    // back.
    if (UserModel::Instance().mNickName.empty()) {
        DialogManager::Instance->CreateDialog(Constant::NickNameDialog,
                                              {{"callBack", WhileAlive(this, [this] { UpdateUserName(); })}});
    } else {
        UpdateUserName();
    }
    PvpDisplay::ShowFirst(mWinCountObjs, Standing().pvpWinTimes);
    for (int slot = 0; slot < std::ssize(mPvpBoxs); ++slot) mPvpBoxs[slot]->Init(slot);
    ShowRank();
    mLvText->SetText(UserModel::Instance().mUserLevel);
    ShowBestFightPower();
    UpdateTickerTxt();
    InitLineUp();
}

// Signals the guide whether the name was just entered or was there from the start.
void PvpDialog::UpdateUserName() {
    mUserNameTxt->SetText(UserModel::Instance().mNickName);
    GuideManager::TriggerCommand(GuideCommand::NickName);
}

void PvpDialog::UpdateTickerTxt() {
    mTicketTxt->SetText(PvpDisplay::TicketText());
}

// For rank 32 in a tier of five steps, five stars are shown: the first two take the lit sprite and
// the other three the unlit one.
void PvpDialog::ShowRank() {
    const int rank = UserModel::Instance().GetPvpLevel();
    const int steps = StaticDataInterface::PvpLevelDraw.GetPvpLvelIndexCount(PvpTier(rank));
    PvpDisplay::ShowBadge(rank, *mSegmentImg);
    for (int i = 0; i < std::ssize(mStar); ++i) {
        mStar[i]->SetActive(i < steps);
        mStar[i]->SetSprite(mStarIconSprites.at(i < PvpStars(rank) ? 0 : 1));
    }
    mScoreTxt->SetText(Standing().pvpScore);
}

// Looks at every rooster owned, not at the line-up, and shows 0 when there are none.
void PvpDialog::ShowBestFightPower() {
    const auto cocks = StrongestFirst();
    mMaxFightTxt->SetText(cocks.empty() ? 0 : cocks.front().fightPower);
}

// The saved line-up, or else the strongest roosters.
void PvpDialog::InitLineUp() {
    // A copy, so the fillers added below do not reach the saved line-up.
    std::vector<int64_t> uids = UserModel::Instance().mPvpMyOnWarCocks;
    const auto cocks = StrongestFirst();
    // Starts after the saved choices, which keep their slots. With three slots, nothing saved and
    // two roosters owned, the list becomes the strongest, the second and 0.
    for (size_t i = uids.size(); i < mCockItems.size(); ++i) uids.push_back(i < cocks.size() ? cocks[i].uid : 0);
    for (int i = 0; i < std::ssize(mCockItems); ++i) OnChoosePvpCock(i, uids[i]);
}

// The uid is not needed: the chooser gets the whole line-up and the slot's index, and its answer
// goes through OnChoosePvpCock just as the first filling did.
void PvpDialog::CockItemClick(int64_t /*uid*/, int index) {
    const auto choose = WhileAlive(this, [this](int slot, int64_t chosen) { OnChoosePvpCock(slot, chosen); });
    DialogManager::Instance->CreateDialog(Constant::MyCocksDialog, {{"tittle", "Pvp"},
                                                                    {"cocksUIDList", LineUpUIDs()},
                                                                    {"isHasGuide", false},
                                                                    {"index", index},
                                                                    {"callBack", choose}});
}

// Both the first filling and later choices pass through here, so a slot's uid and its click
// handler are set together. A uid of 0 makes the slot empty; an index beyond the slots throws.
void PvpDialog::OnChoosePvpCock(int index, int64_t uid) {
    mCockItems.at(index)->InitCockItem(uid, index, [this](int64_t held, int slot) { CockItemClick(held, slot); });
}

std::vector<int64_t> PvpDialog::LineUpUIDs() const {
    std::vector<int64_t> uids;
    for (const auto& item : mCockItems) uids.push_back(item->UID);
    return uids;
}

void PvpDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button == "CloseBtn") {
        Close();
        // Sent whether or not a search is running, as this branch does not look at mIsSearching.
        ApiHelper::CanclePvpMatch();
    } else if (button == "CancleFind") {
        ApiHelper::CanclePvpMatch();
        ShowSearching(false);
    } else if (button == "FindEnemy") {
        FindEnemy();
    } else if (button == "AddTicket") {
        PvpDisplay::HasAllTickets() ? DialogManager::AddTipDialog("挑战票已满") : OfferTickets();
    } else if (button == "Segment") {
        DialogManager::Instance->CreateDialog(Constant::DanRewardDialog);
    } else if (button == "ChestExplain") {
        DialogManager::Instance->CreateDialog(Constant::TreasureDescriptionDialog);
    } else if (button == "FExplain") {
        DialogManager::Instance->CreateDialog(Constant::CockIllustrateDialog);
    } else if (BuildInfo::IsDeveloperBuild()) {
        // Tests the build again although the buttons are hidden elsewhere, so a developer's word
        // does nothing in other builds.
        DeveloperClick(button);
    }
}

void PvpDialog::DeveloperClick(const std::string& button) {
    if (button == "GMGainBox") {
        UserModel::Instance().AddPvpRewardBox();
        DialogManager::AddTipDialog("仅限GM版本开启");
    } else if (button == "GMFightWinOnce") {
        // Copied as a number before the win, because the tip shows the difference: 1200 before and
        // 1225 after gives 25.
        const int64_t before = Standing().pvpScore;
        UserModel::Instance().RefreshPvpFightStatus(true);
        ApiHelper::EndPvpFight(true);
        DialogManager::AddTipDialog(fmt::format("仅GM版本开启,分数：{}", Standing().pvpScore - before));
        // Wins, chests, rank and score may all have moved, so the whole lobby is drawn again.
        Init();
    }
}

void PvpDialog::OfferTickets() {
    DialogManager::Instance->CreateDialog(Constant::PvpAddTicketDialog, {{"callBack", mUpdateTicketAction}});
}

// The checks go from what bars a match to what merely deserves a warning. An empty slot or a lack
// of tickets stops here, while full chest slots only put a question before StartMatch.
void PvpDialog::FindEnemy() {
    if (std::ranges::count(LineUpUIDs(), 0) > 0) return DialogManager::AddTipDialog("需要选中三只斗鸡");
    if (Standing().pvpChallengeTicketNumber <= 0) return OfferTickets();
    if (HasFreeChestSlot()) return StartMatch();
    DialogManager::AddPopDialog("当前宝箱已满，即使胜利也不会获得新的宝箱", mStartMatchEvent, [] {});
}

void PvpDialog::StartMatch() {
    // Switched before the request goes out; an answer given during the call would otherwise be
    // overwritten by the searching view.
    ShowSearching(true);
    ApiHelper::StartPvpMatch(LineUpUIDs(), WhileAlive(this, [this](int code) {
                                 code == ResultCode::Done ? EnterFight() : ShowSearching(false);
                             }));
}

void PvpDialog::EnterFight() {
    ApiHelper::StartPvpFight([this](int code) {
        if (code != ResultCode::Done) return;
        // Set before the load begins, so that the battle scene can find it.
        RunningManager::Instance->CurBattleType = BattleType::Pvp;
        Display::ShowGroupOf(*mFindSkeleton, false);
        EngineHelper::LoadSceneAsync(Constant::BattleScene);
        Close();
    });
}

void PvpDialog::ShowSearching(bool isSearching) {
    // Must come before ShowExits, which reads it.
    mIsSearching = isSearching;
    mFindEnemyObj->SetActive(!isSearching);
    Display::ShowGroupOf(*mFindSkeleton, isSearching);
    // Played once its parent is shown. Play enters the clip from its beginning, so each search
    // starts the animation anew.
    if (isSearching) mFindSkeleton->Play("animation", Repeat::Loop);
    ShowExits();
}

// Built once and shared by all lobbies, which is why an action takes the dialog as its argument.
const WordActions<PvpDialog>& PvpDialog::GuideEnds() {
    static const WordActions<PvpDialog> steps{
        {{"guide1530"},
         [](PvpDialog& self) {
             // Nothing in this dialog clears the flag, so it holds until the dialog is gone. The
             // exits are updated at once in case a search is already running.
             self.mIsGuided = true;
             self.ShowExits();
         }},
    };
    return steps;
}

void PvpDialog::EndGuideEvent(const std::string& step) {
    GuideEnds().Run(*this, step);
}

// Only guide and search together take the exits away: a guided player who is not searching can
// still close the lobby.
void PvpDialog::ShowExits() {
    const bool canLeave = !(mIsGuided && mIsSearching);
    mCancleFindObj->SetActive(canLeave);
    mCloseButton->SetActive(canLeave);
}

}  // namespace gf
