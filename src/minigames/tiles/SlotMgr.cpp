/*
 * Keeps the bar sorted and clears threes from it. Adding, parking and undoing change
 * _slotGameItems at once and then start RefreshSlots, which after a short wait clears a triple,
 * closes the gaps and reports a bar that is still full. Cards of one type must stand together,
 * since ClearTriple relies on it.
 */
#include "minigames/tiles/SlotMgr.h"

#include "engine/animation/Tween.h"
#include "engine/data/Fields.h"
#include "minigames/tiles/CardItem.h"
#include "minigames/tiles/CockAndCockDialog.h"

namespace gf {
namespace {

// Of every move, and of the wait before each look for three of a kind.
constexpr float kDuration = 0.1f;
// Signed, so that a bar of two cards gives a first index of -1 and the scan ends at once.
constexpr ptrdiff_t kTriple = 3;

void Move(const CardItem& card, Vec2 to) {
    Tween::WorldMove(&card.GetNode(), to, kDuration);
}

}  // namespace

void SlotMgr::Describe(Fields& fields) {
    GF_FIELDS(fields, mBoard, mSlotTrans, RemoveTrans);
}

bool SlotMgr::AddToSlot(CardItem& gameItem) {
    if (_slotGameItems.size() >= kCapacity) return false;
    std::erase(m_TopItems, &gameItem);
    InsertIntoRightSlotIndex(gameItem);
    StartRoutine(RefreshSlots());
    return true;
}

void SlotMgr::InsertIntoRightSlotIndex(CardItem& gameItem) {
    const auto isAlike = [type = gameItem.TypeIndex()](const CardItem* card) { return card->TypeIndex() == type; };
    const auto group = std::ranges::find_if(_slotGameItems, isAlike);
    // Behind the last of its kind, or at the end without one: a 2 added to 1, 2, 3 gives 1, 2, 2,
    // 3.
    _slotGameItems.emplace(std::find_if_not(group, _slotGameItems.end(), isAlike), &gameItem);
    mLastCardItem = &gameItem;
    CloseUp();
}

// Every change starts a pass of its own, and passes may overlap.
Routine SlotMgr::RefreshSlots() {
    co_await WaitSeconds{kDuration};
    ClearTriple();
    CloseUp();
    // Tested after the clearing: a seventh card that completes a triple leaves four, and play goes
    // on.
    if (_slotGameItems.size() >= kCapacity) mBoard->Lose();
}

// The rightmost one.
void SlotMgr::ClearTriple() {
    for (ptrdiff_t first = std::ssize(_slotGameItems) - kTriple; first >= 0; --first) {
        const auto begin = _slotGameItems.begin() + first;
        // Comparing the two ends is enough, as alike cards are neighbours.
        if (begin[0]->TypeIndex() != begin[kTriple - 1]->TypeIndex()) continue;
        // A copy, because TakeOut erases from the vector.
        for (CardItem* card : std::vector(begin, begin + kTriple)) {
            TakeOut(*card);
            card->PlayAnim();
            card->GetNode().DestroyAfter(kDuration);
        }
        return;
    }
}

void SlotMgr::RemoveThree() {
    for (const Node* marker : RemoveTrans) {
        if (_slotGameItems.empty()) break;
        CardItem& card = *_slotGameItems.front();
        TakeOut(card);
        m_TopItems.emplace_back(&card);
        card.Park(marker->WorldPosition());
        Move(card, card.OrigonPos());
    }
    StartRoutine(RefreshSlots());
}

Ref<CardItem> SlotMgr::Repentance() {
    // Copied first, as TakeOut empties mLastCardItem. A second undo therefore needs a new pick.
    const Ref<CardItem> card = mLastCardItem;
    if (!card) return nullptr;
    TakeOut(*card);
    Move(*card, card->OrigonPos());
    StartRoutine(RefreshSlots());
    return card;
}

void SlotMgr::ClearSlot() {
    for (auto* cards : {&_slotGameItems, &m_TopItems}) {
        for (const CardItem* card : std::exchange(*cards, {})) card->GetNode().Destroy();
    }
    mLastCardItem = nullptr;
    // A pass still waiting would otherwise look at the next deal's bar.
    StopAllRoutines();
}

void SlotMgr::TakeOut(const CardItem& card) {
    std::erase(_slotGameItems, &card);
    if (mLastCardItem == &card) mLastCardItem = nullptr;
}

void SlotMgr::CloseUp() const {
    for (size_t i = 0; i < _slotGameItems.size(); ++i) Move(*_slotGameItems[i], mSlotTrans[i]->WorldPosition());
}

}  // namespace gf
