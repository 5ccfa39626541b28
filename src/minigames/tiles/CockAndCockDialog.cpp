/*
 * Deals the tile board, moves picked cards into the bar and settles win or loss. Init fills
 * mBlockTypeData, Generate pairs its entries with the places of LevelData1 by index, and
 * cockItemDic is then the board that the cover tests read. A pick goes through Clicked to SlotMgr
 * and may end in Win; a loss comes back from SlotMgr through Lose. After a card joins or leaves
 * cockItemDic, RefreshAllCockCard must run, or cards keep a stale clickable state.
 */
#include "minigames/tiles/CockAndCockDialog.h"

#include "engine/animation/Tween.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/RandomHelper.h"
#include "minigames/tiles/CardItem.h"
#include "minigames/tiles/SlotMgr.h"
#include "minigames/tiles/ToolCockItem.h"
#include "model/ResultCode.h"
#include "model/player/UserModel.h"
#include "model/rules/EventRules.h"
#include "services/DataAnalyticsManager.h"

namespace gf {
namespace {

// A card of 120 pixels is 8 grid units wide, and covers those below it that lie within half of that.
constexpr float kGridUnit = 15;
constexpr int kCoverReach = 4;
// Only for drawing. Cover tests keep kSideStack, 56, which is 8 away from the nearest board row at
// 48.
constexpr int kSideStackRow = -10;

void Pulse(Node* node, float scale, float secondsBack) {
    Tween::Sequence(node).Append(Tween::Scale(node, scale, 0.1f)).Append(Tween::Scale(node, 1.0f, secondsBack));
}

}  // namespace

void CockAndCockDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mCockCardSprites, mCockCardItemObj, mParent, mStartP, mSlotMgr, toolCockItems, mSheepPlayTimes,
              mSheepPassTimes);
    GF_QUIET_HANDLER(fields, ButtonClick, "RemoveBtn", "RepentanceBtn", "RefreshRemainBtn", "RuleBtn");
    GF_QUIET_HANDLER(fields, CloseBtnClick);
}

void CockAndCockDialog::ButtonClick(const std::string& name) {
    if (name == "RemoveBtn") PressTool(kRemove);
    if (name == "RepentanceBtn") PressTool(kUndo);
    if (name == "RefreshRemainBtn") PressTool(kShuffle);
    if (name == "RuleBtn") DialogManager::Instance->CreateDialog(Constant::CockAndCockDescribeDialog);
}

void CockAndCockDialog::CloseBtnClick() {
    // Quiet: the question that it asks clicks for it.
    DialogManager::AddPopDialog(
        "是否确定退出？", [] { DialogManager::Instance->DestroyAllDialog(); }, [] {});
}

void CockAndCockDialog::Init() {
    mIsOver = false;
    RefreshTxt();
    InitAllState();
}

void CockAndCockDialog::InitAllState() {
    FillRandomData();
    Generate();
}

void CockAndCockDialog::ReInit() {
    // Generate numbers the deal by cockItemDic.size(), so the list must be empty before Init.
    // Cards in the bar or parked are not in it; ClearSlot destroys those.
    for (const CardItem* card : std::exchange(cockItemDic, {})) card->GetNode().Destroy();
    mSlotMgr->ClearSlot();
    for (ToolCockItem* tool : toolCockItems) tool->ResetInit();
    Init();
}

void CockAndCockDialog::RefreshTxt() {
    mSheepPlayTimes->SetText(UserModel::Instance().mSheepPlayTimes);
    mSheepPassTimes->SetText(UserModel::Instance().mSheepPassLevelTimes);
}

// Every type comes in threes, but nothing makes the deal solvable.
void CockAndCockDialog::FillRandomData() {
    std::vector<int> types;
    for (int type = 1; type <= std::ssize(mCockCardSprites); ++type) types.insert(types.end(), mTempCount, type);
    // Ten faces give 150 cards, and 34 more threes make 252. Seventeen faces would give 255, and
    // the three left undealt could break up a set.
    while (types.size() + 3 <= LevelConfigData::LevelData1().size()) {
        types.insert(types.end(), 3, RandomHelper::RandomWeightsIndex(BlockWeights) + 1);
    }
    mBlockTypeData = RandomHelper::RandomSortList(types);
}

void CockAndCockDialog::Generate() {
    const Vec2 origin = mStartP->WorldPosition();
    for (const TilePlace& place : LevelConfigData::LevelData1()) {
        const Ref<CardItem> card = Instantiate(mCockCardItemObj, mParent);
        const Vec2 cell(place.line, place.ver == TilePlace::kSideStack ? kSideStackRow : place.ver);
        card->SetInit(place, origin + cell * kGridUnit, [this](CardItem& picked) { Clicked(picked); });
        // The size is this card's index in the deal, so the card is added to the list only
        // afterwards.
        SetFace(*card, mBlockTypeData.at(cockItemDic.size()));
        Pulse(&card->GetNode(), 1.2f, 0.1f);
        cockItemDic.push_back(card);
    }
    RefreshAllCockCard();
}

void CockAndCockDialog::SetFace(CardItem& card, int type) const {
    card.ReInit(type, mCockCardSprites.at(type - 1));
}

bool CockAndCockDialog::CheckEnableClick(TilePlace place) const {
    return std::ranges::none_of(cockItemDic, [place](const CardItem* other) {
        const TilePlace above = other->Place();
        return above.layer > place.layer && std::abs(above.line - place.line) <= kCoverReach &&
               std::abs(above.ver - place.ver) <= kCoverReach && !other->WasParked();
    });
}

void CockAndCockDialog::RefreshAllCockCard() {
    for (CardItem* card : cockItemDic) card->SetClickEnable(CheckEnableClick(card->Place()));
}

void CockAndCockDialog::Clicked(CardItem& card) {
    // AddToSlot stands last because it changes the bar; a covered card or a finished game must not
    // get that far.
    if (mIsOver || !CheckEnableClick(card.Place()) || !mSlotMgr->AddToSlot(card)) return;
    // AddToSlot does not look for duplicates, so a card in the bar must not be picked again.
    card.SetCanClick(false);
    // A parked card is not on the board, and so cannot be its last. What the bar still holds does not matter.
    const bool wasOnBoard = std::erase(cockItemDic, &card) > 0;
    RefreshAllCockCard();
    if (wasOnBoard && cockItemDic.empty()) Win();
}

void CockAndCockDialog::Win() {
    // Set before the pass that AddToSlot started looks at the bar: if the last card also fills it,
    // the Lose that follows does nothing.
    mIsOver = true;
    ApiHelper::PassLevelSheep([](int code, int64_t cockUID) {
        if (code == ResultCode::Refused) return;
        DataAnalyticsManager::Instance().SheepGameResult(true);
        DialogManager::Instance->CreateDialog(Constant::CockGameOverDialog, {{"id", cockUID}, {"IsWin", true}});
    });
}

void CockAndCockDialog::Lose() {
    // Several passes of SlotMgr can find the bar full; only the first may report the loss.
    if (std::exchange(mIsOver, true)) return;
    DataAnalyticsManager::Instance().SheepGameResult(false);
    DialogManager::Instance->CreateDialog(Constant::CockGameOverDialog,
                                          {{"IsWin", false}, {"callback", WhileAlive(this, [this] { ReInit(); })}});
}

void CockAndCockDialog::PressTool(Tool tool) {
    ToolCockItem& button = *toolCockItems.at(tool);
    if (button.IsFirst()) {
        // The first press only offers the video. ToolBtn then makes the button ready, and the next
        // press uses the tool.
        const auto unlock = WhileAlive(this, [this](int id) { ToolBtn(id); });
        return DialogManager::Instance->CreateDialog(Constant::CockPropDialog, {{"id", tool}, {"callback", unlock}});
    }
    // An undo with nothing to take back is not used up; parking an empty bar is.
    if (!button.IsClick() || (tool == kUndo && !Undo())) return;
    if (tool == kRemove) RemoveBtnClick();
    if (tool == kShuffle) RefreshRemainBtnClick();
    button.SetHide();
    // A card that an undo put back may cover others again.
    RefreshAllCockCard();
}

void CockAndCockDialog::ToolBtn(int id) {
    toolCockItems.at(id)->SetCount();
}

void CockAndCockDialog::RemoveBtnClick() {
    mSlotMgr->RemoveThree();
}

bool CockAndCockDialog::Undo() {
    const Ref<CardItem> card = mSlotMgr->Repentance();
    if (card) cockItemDic.push_back(card);
    return card;
}

// The places stay; only the faces change hands.
void CockAndCockDialog::RefreshRemainBtnClick() {
    std::vector<int> types;
    for (const CardItem* card : cockItemDic) types.push_back(card->TypeIndex());
    for (CardItem* card : cockItemDic) {
        Pulse(&card->GetNode(), 0, 0.5f);
        // Each type is drawn once and struck off, so the board keeps its count of each: 1, 1, 2
        // may become 2, 1, 1 but never 2, 2, 1.
        const auto drawn = types.begin() + RandomHelper::RandomRange(0, static_cast<int>(types.size()));
        SetFace(*card, *drawn);
        types.erase(drawn);
    }
}

}  // namespace gf
