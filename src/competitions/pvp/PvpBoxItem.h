#pragma once

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Image;
class Text;

// One of the lobby's chest slots. It follows whatever the slot holds. Layout: Pvp/ChestSlot.
class PvpBoxItem : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    void Init(int slotID);

    void BoxBtnClick();
    void OpenBoxClick();

private:
    void ShowState();

    static constexpr const char* mChessPath = "TreasureChest/";

    Ref<Image> mBoxImg;
    Ref<Node> mBoxStateObj;  // The "unlocking" mark.
    Ref<Text> mDownTime;     // Shown and hidden by its parent.
    Ref<Node> mOpenChessBtnObj, mLock;

    int mSlotID = -1;
};

}  // namespace gf
