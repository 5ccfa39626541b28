/*
 * Leads a PvP match from the ready screen through its rounds to the booked result. InitPvpUI fills
 * both screens; StartReadyFight2 then moves to the fight screen and starts the first round. After
 * each round ShowFightResult advances the loser's index and either schedules the next round or,
 * when that team is used up, settles the match. The two fighter indices and mRound carry the state
 * from round to round, and mIsSettled, set by Settle or Forfeit, closes the match to further
 * results.
 */
#include "battle/flow/PvpReadyDialog.h"

#include "battle/BattleManager.h"
#include "battle/FightPower.h"
#include "battle/flow/BattleDialog.h"
#include "battle/hud/BattleAnim.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "model/ResultCode.h"
#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "model/rules/PvpRules.h"
#include "model/run/RunningManager.h"
#include "tables/pvp/StaticPvpLevelDraw.h"
#include "widgets/CockItem.h"
#include "widgets/Display.h"
#include "widgets/PvpWarCockItem.h"

namespace gf {

namespace {

using LineUp = std::vector<Ref<PvpWarCockItem>>;

constexpr float kPauseAfterRound = 2;
constexpr size_t kBadgesPerRow = 4;
constexpr float kBadgeRowHeight = 106;
constexpr int kRanksPerTier = 10;

const RunningManager& Run() {
    return *RunningManager::Instance;
}

// Takes the line-up to have at least one icon, and all its icons to share one parent.
Node& RowOf(const LineUp& icons) {
    return *icons.front()->GetNode().Parent();
}

void ShowLineUp(const LineUp& icons, const std::vector<CockInfo>& cocks) {
    for (size_t i = 0; i < icons.size(); ++i) {
        // The team needs at least as many roosters as there are icons, since at() throws beyond
        // its end.
        icons[i]->InitItem(cocks.at(i).ID);
        icons[i]->ShowLoseFlag(false);
        icons[i]->ShowSelectFlag(i == 0);
    }
}

void ShowStanding(int64_t score, Text& text, Image& badge) {
    text.SetText(score);
    // Integer division groups the levels by ten: level 37 gives tier 3 and the picture pvp-3.
    const int tier = StaticDataInterface::PvpLevelDraw.GetPvpLevel(score) / kRanksPerTier;
    Display::ShowPicture(fmt::format("PVP/pvp-{0}", tier), &badge);
}

}  // namespace

void PvpReadyDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mBattleDialog, mReadyMyCocks, mReadyEnemyCocks, mMyPvpLevel, mEnemyPvpLevel, mMyPvpScore,
              mEnemyScore, mMyName, mEnemyName, mFightMyCocks, mFightEnemyCocks, mBattleAnim);
    GF_WORDS_HANDLER(fields, StartGuideEvent, GuideStarts().Words());
    GF_WORDS_HANDLER(fields, EndGuideEvent, GuideEnds().Words());
}

void PvpReadyDialog::InitPvpUI() {
    SetActive(true);
    ShowTeams();
    ShowPlayers();
    mBattleDialog->ShowPvpPair(MyFighter(), Run().PvpEnemyCocks.at(mEnemyFightCockIndex));
    // Has to be read before the first RestFightCockRootPosition, which moves the row and measures
    // from this height each time.
    mOldPosY = RowOf(mFightMyCocks).LocalPosition().y;
    RestFightCockRootPosition();
    mBattleAnim->StartReadyFight1([this] {
        // When the tutorial holds the screen, the end of guide1550 moves on instead.
        if (!mIsHaseGuide) StartReadyFight2();
    });
}

void PvpReadyDialog::ShowTeams() {
    for (int i = 0; i < std::ssize(mReadyMyCocks); ++i) {
        mReadyMyCocks[i]->InitCockItem(&Run().PvpMyCocks.at(i), i);
        mReadyMyCocks[i]->ShowMyCockFightPower();
        mReadyEnemyCocks.at(i)->InitCockItem(&Run().PvpEnemyCocks.at(i), i);
        mReadyEnemyCocks[i]->ShowCockFightPower(FightPowerOf(Run().PvpEnemyCocks[i]));
    }
    ShowLineUp(mFightMyCocks, Run().PvpMyCocks);
    ShowLineUp(mFightEnemyCocks, Run().PvpEnemyCocks);
}

void PvpReadyDialog::ShowPlayers() {
    const UserModel& user = UserModel::Instance();
    ShowStanding(user.mPvpInfo->pvpScore, *mMyPvpScore, *mMyPvpLevel);
    ShowStanding(Run().PvpEnemyScore, *mEnemyScore, *mEnemyPvpLevel);
    mMyName->SetText(user.mNickName);
    mEnemyName->SetText(Run().PvpEnemyNickName);
}

void PvpReadyDialog::StartReadyFight2() {
    // The tutorial may let go of the ready screen before its animation has ended.
    if (std::exchange(mHasLeftReadyScreen, true)) return;
    mBattleAnim->StartReadyFight2([this] {
        StartRound([this] {
            PlaceMyFighter();
            PlaceEnemyFighter();
        });
    });
}

void PvpReadyDialog::StartRound(std::function<void()> placeFighters) {
    // The fighters are placed while the banner stands in the middle, and the fight starts only
    // when the whole animation is over.
    mBattleAnim->StartRoundFight(mRound, std::move(placeFighters), [this] { mBattleDialog->StartFight(); });
}

MyCockInfo PvpReadyDialog::MyFighter() const {
    const CockInfo& entered = Run().PvpMyCocks.at(mMyFightCockIndex);
    const auto owned = UserModel::Instance().FindCock(entered.UID);
    // The player's own record is preferred; if none has this UID, one is built from the line-up's
    // entry.
    return owned ? *owned : MyCockInfo(entered);
}

void PvpReadyDialog::PlaceMyFighter() {
    mBattleDialog->CreateMyCock(MyFighter());
}

void PvpReadyDialog::PlaceEnemyFighter() {
    mBattleDialog->CreateEnemyCockByPvp(Run().PvpEnemyCocks.at(mEnemyFightCockIndex));
}

void PvpReadyDialog::RestFightCockRootPosition() {
    const size_t badges = std::max(Run().PvpMyCocks.at(mMyFightCockIndex).talents.size(),
                                   Run().PvpEnemyCocks.at(mEnemyFightCockIndex).talents.size());
    // Rounds up to whole rows: 4 badges need 1 row, 5 need (5 + 3) / 4 = 2, and none need 0. Two
    // rows put the line-ups 212 below their original height. The fighter with more badges decides
    // for both sides.
    const size_t rows = (badges + kBadgesPerRow - 1) / kBadgesPerRow;
    for (Node* row : {&RowOf(mFightMyCocks), &RowOf(mFightEnemyCocks)}) {
        row->SetLocalPosition(Vec2(row->LocalPosition().x, mOldPosY - static_cast<float>(rows) * kBadgeRowHeight));
    }
}

void PvpReadyDialog::ShowFightResult(bool isWin) {
    if (mIsSettled) return;
    const LineUp& losers = isWin ? mFightEnemyCocks : mFightMyCocks;
    // A reference, so that the increment below moves the losing team on while the winner's index
    // stays.
    size_t& index = isWin ? mEnemyFightCockIndex : mMyFightCockIndex;
    losers[index]->ShowLoseFlag(true);
    losers[index]->ShowSelectFlag(false);
    ++mRound;
    // The index now equals the team's size and is no longer valid for either list, so no further
    // round may be started.
    if (++index == losers.size()) return Settle(isWin);

    losers[index]->ShowSelectFlag(true);
    // Runs at the next banner's midpoint. The index has already advanced, so the row height is
    // worked out for the new fighter; the battle is reverted before that fighter is placed.
    const auto replaceLoser = [this, isWin] {
        BattleManager::Instance->RevertBattle();
        RestFightCockRootPosition();
        isWin ? PlaceEnemyFighter() : PlaceMyFighter();
    };
    StartSchedulerOnce([this, replaceLoser] { StartRound(replaceLoser); }, kPauseAfterRound);
}

void PvpReadyDialog::Settle(bool isWin) {
    // Set before the result is sent, so that a late call of ShowFightResult cannot advance an
    // index again.
    mIsSettled = true;
    DialogParams result{{"IsWin", isWin}};
    // Read before EndPvpFight is called, so the dialog gets the number of wins from before this
    // one is reported.
    if (isWin) result.Set("oldWinTime", UserModel::Instance().mPvpInfo->pvpWinTimes);
    ApiHelper::EndPvpFight(isWin, [&](int code) {
        if (code != ResultCode::Done) return;
        CallAfter(kPauseAfterRound,
                  [result] { DialogManager::Instance->CreateDialog(Constant::PvpWinDialog, result); });
    });
}

void PvpReadyDialog::Forfeit() {
    mIsSettled = true;
    // Leaves whatever code comes back, whereas Settle goes on only when it is Done.
    ApiHelper::EndPvpFight(false, [](int) { BattleDialog::LeaveFor(Constant::MainScene); });
}

const WordActions<PvpReadyDialog>& PvpReadyDialog::GuideStarts() {
    // Nothing clears the flag again, so once it is set the ready animation no longer moves on by
    // itself.
    static const WordActions<PvpReadyDialog> steps{
        {{"guide1540"}, [](PvpReadyDialog& self) { self.mIsHaseGuide = true; }},
    };
    return steps;
}

void PvpReadyDialog::StartGuideEvent(const std::string& step) {
    GuideStarts().Run(*this, step);
}

const WordActions<PvpReadyDialog>& PvpReadyDialog::GuideEnds() {
    static const WordActions<PvpReadyDialog> steps{
        {{"guide1550"}, [](PvpReadyDialog& self) { self.StartReadyFight2(); }},
    };
    return steps;
}

void PvpReadyDialog::EndGuideEvent(const std::string& step) {
    GuideEnds().Run(*this, step);
}

}  // namespace gf
