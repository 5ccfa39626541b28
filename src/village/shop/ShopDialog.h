#pragma once

#include <string>

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Text;
class propsLayer;

// The daily shop: shelves of four offers, which the campaign opens one after another.
class ShopDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "Exit", or "Refresh" to restock for a video.
    void ButtonClick(const std::string& param);
    // Builds every shelf anew from the player state.
    void Refresh();

protected:
    void Start() override;

private:
    void Update() override;
    void ShowTimeLeft();
    void RestockForVideo();

    Ref<Text> mDownTime;
    Ref<propsLayer> mShopItem;  // The template of a shelf.
    Ref<Node> mScrollRoot;
    Ref<Text> mTip;
    int OpenLayer = 1;
};

}  // namespace gf
