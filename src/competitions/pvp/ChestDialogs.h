#pragma once

#include <string>
#include <vector>

#include "framework/dialogs/NoticeDialog.h"

namespace gf {

class Cocklimit;
class Image;
class Text;
struct PvpRewardBoxInfo;
struct Static_PvpWinBox_t;

// What the two dialogs about one chest share: its picture, how much it holds and the rank that it pays by.
//   "index"  int  the chest's slot
class ChestDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

    // Looked up anew each time, since opening the chest empties its slot. Both are null from then on.
    const PvpRewardBoxInfo* Box() const;
    const Static_PvpWinBox_t* Kind() const;

    int mIndex = -1;
    Ref<Text> Timetext;

private:
    Ref<Image> Boximage, Danimage;
    std::vector<Ref<Node>> stars;
    Ref<Text> Numtext;
};

// Starts the countdown of a waiting chest. Constant::UnlockChestDialog.
class UnlockChestDialog : public ChestDialog {
public:
    void Describe(Fields& fields) override;

    // "UnlockChest", "Shade" or "Quit".
    void ButtonClick(const std::string& button);

protected:
    void Start() override;
};

// Offers to open a chest that is counting down at once, for diamonds. Constant::UnlockingDialog.
class UnlockingDialog : public ChestDialog {
public:
    void Describe(Fields& fields) override;

    // "Immediate" pays; every button closes.
    void ButtonClick(const std::string& button);

protected:
    void Update() override;

private:
    Ref<Text> Diamondtext;
};

// Says that every chest slot is taken. Constant::FullUnlockDialog.
//   "callBack"  void(), optional: run when the player dismisses it
class FullUnlockDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "OK", "Shade" or "Quit".
    void ButtonClick(const std::string& button);
};

// The species that only chests give. Constant::TreasureDescriptionDialog.
class TreasureDescriptionDialog : public NoticeDialog {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    Ref<Cocklimit> Cocks;  // The template of a card.
    Ref<Node> Parents;
};

}  // namespace gf
