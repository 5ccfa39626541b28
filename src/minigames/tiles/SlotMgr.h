#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace gf {

class CardItem;
class CockAndCockDialog;

// The bar of seven slots below the tile board. Three of a kind vanish from it; a bar that stays full loses the game.
class SlotMgr : public Component {
public:
    static constexpr size_t kCapacity = 7;

    void Describe(Fields& fields) override;

    // From the left. Cards of one type always stand together.
    const std::vector<Ref<CardItem>>& Cards() const { return _slotGameItems; }

    // Answers false, and changes nothing, while the bar is full.
    bool AddToSlot(CardItem& gameItem);
    // Parks the first three cards beside the bar, where they can be picked again.
    void RemoveThree();
    // Sends the last card back where it came from, and answers it; empty when it is no longer in the bar.
    Ref<CardItem> Repentance();
    void ClearSlot();

private:
    void InsertIntoRightSlotIndex(CardItem& gameItem);
    Routine RefreshSlots();
    void ClearTriple();
    void TakeOut(const CardItem& card);
    void CloseUp() const;

    Ref<CockAndCockDialog> mBoard;
    std::vector<Ref<Node>> mSlotTrans, RemoveTrans;

    std::vector<Ref<CardItem>> _slotGameItems;
    std::vector<Ref<CardItem>> m_TopItems;  // Parked.
    Ref<CardItem> mLastCardItem;
};

}  // namespace gf
