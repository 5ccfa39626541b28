#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Image;

// One egg to pray for. Its node has a Toggle.
class EggItem : public Component {
public:
    static constexpr int kNoChoice = -1;

    void Describe(Fields& fields) override;

    // `callback` hears `index` when the egg is chosen, and kNoChoice when it no longer is, or cannot be.
    void Init(int index, int eggID, std::function<void(int index)> callback);
    int EggID() const { return mEggID; }
    // The toggle has changed.
    void ButtonClick(bool isOn);

private:
    Ref<Image> mEggImg;
    Ref<Node> mLock;

    int mIndex = kNoChoice;
    int mEggID = 0;
    std::function<void(int)> mAction;
};

// Lets the player pick an unlocked egg and pray for it with a video. Constant::PrayDialog.
//   "callback"  void(int eggID), optional: run after the video
class PrayDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "CloseBtn" or "FixBtn".
    void ButtonClick(const std::string& name);

protected:
    void Start() override { Init(); }

private:
    void Init();
    void SetChooseEggIndex(int index) { mChooseEggIndex = index; }
    void Pray();

    std::vector<Ref<EggItem>> eggItems;
    int mChooseEggIndex = EggItem::kNoChoice;
};

}  // namespace gf
