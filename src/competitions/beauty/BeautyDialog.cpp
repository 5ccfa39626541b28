/*
 * Leads the contest from the choice of a rooster to its result. Start fills the rivals' cards, the
 * picker's callback stores the chosen uid, and StartShow fills the player's card and launches the
 * RunShow routine. That routine calls back into ScoreContestants once, before the first entrance,
 * and into OpenResult at the end. Cards and match records share one index throughout.
 */
#include "competitions/beauty/BeautyDialog.h"

#include "competitions/beauty/BeautyCockItem.h"
#include "competitions/beauty/TintGroup.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/RandomHelper.h"
#include "framework/widgets/NumberComponent.h"
#include "model/player/UserModel.h"
#include "tables/care/StaticCockBeautyContest.h"
#include "tables/roosters/StaticCock.h"
#include "widgets/CockCard.h"

namespace gf {

void BeautyDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mCockItems, mIntroductionText, mAsideText, mPeopleText, mCurScore, mCockRoot, mLoveRoot, mLoveObj,
              mPeopleTextRange, mStartIcon, mTranformAnim, mSelectRoot, mCockImage, mAddImage);
    GF_QUIET_HANDLER(fields, ButtonClick, "Select", "Start", "Close");
}

void BeautyDialog::Start() {
    mSelectRoot->SetActive(true);
    const auto& species = StaticDataInterface::Cocks.GetAllCocks();
    // The player's index doubles as the number of rivals: cards 0 to 2 are theirs and card 3 is
    // the player's. Each draw is independent, so rivals can share a species.
    for (int card = 0; card < kPlayerCard; ++card)
        mCockItems.at(card)->Init(RandomHelper::RandomItem(species).ID, card);
}

void BeautyDialog::OnDestroy() {
    // The time scale is global, and closing in mid-show skips the reset in OpenResult.
    Time::SetScale(1);
}

// The contest's buttons play no click.
void BeautyDialog::ButtonClick(const std::string& button) {
    if (button == "Select") OpenPicker();
    if (button == "Start") StartShow();
    if (button == "Close") Close();
}

void BeautyDialog::OpenPicker() {
    const auto onPick = WhileAlive(this, [this](int index, int64_t uid) { OnSelectCock(index, uid); });
    DialogManager::Instance->CreateDialog(Constant::MyCocksDialog,
                                          {{"tittle", "Beauty"}, {"index", 0}, {"callBack", onPick}});
}

void BeautyDialog::OnSelectCock(int /*index*/, int64_t uid) {
    const auto cock = UserModel::Instance().FindCock(uid);
    // A uid that is no longer found leaves the previous choice and its picture in place.
    if (!cock) return;
    mAddImage->SetAlpha(0);
    GameFunction::SetCockInfo(cock->ID, nullptr, mCockImage);
    mSelectedUid = uid;
}

void BeautyDialog::StartShow() {
    // Only the uid was stored, so the rooster is looked up afresh; one that has gone since it was
    // picked counts as no choice.
    const auto cock = mSelectedUid == kNoCock ? nullptr : UserModel::Instance().FindCock(mSelectedUid);
    if (!cock) return DialogManager::AddTipDialog("请先选择参赛的斗鸡");

    mSelectRoot->SetActive(false);
    BeautyCockItem& card = *mCockItems.at(kPlayerCard);
    // Has to happen before the show, because scoring reads the Species of every card, which exists
    // only after Init.
    card.Init(cock->ID, kPlayerCard);
    card.Move(mCockImage->GetNode().WorldPosition());
    StartRoutine(RunShow(cock->beautyID));
}

// Appends one record per card in card order, so it may run only once per dialog: a second run
// would add records behind those that Present and WalkOff read by index.
void BeautyDialog::ScoreContestants(int playerBeautyID) {
    const StaticCockBeautyContest& introductions = StaticDataInterface::BeautyContest;
    for (int card = 0; card < std::ssize(mCockItems); ++card) {
        const bool isPlayer = card == kPlayerCard;
        MatchCockInfo& match = mMatchCockInfos.emplace_back(Judging::Score(mCockItems[card]->Species(), isPlayer));
        match.mBeautyConstestInfo = isPlayer ? introductions.GetData(playerBeautyID) : introductions.GetRandData();
    }
}

void BeautyDialog::OpenResult() {
    Time::SetScale(1);
    const int winner = Judging::Winner(mMatchCockInfos);
    // The species comes from the card, not from the player's chosen rooster, so a contestant that
    // transformed during the show is crowned in its new form.
    DialogManager::Instance->CreateDialog(
        Constant::BeautyResultDialog, {{"CockID", mCockItems[winner]->Species().ID}, {"IsWin", winner == kPlayerCard}});
}

}  // namespace gf
