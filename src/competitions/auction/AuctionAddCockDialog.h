#pragma once

#include <optional>
#include <string>

#include "engine/data/WordActions.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/records/AuctionItem.h"

namespace gf {

class Image;
class Text;

// The door of a house, where the player may consign a rooster or a statue before the auction starts.
// Constant::AuctionAddCockDialog.
//
//   "auctionID"  int  the house
class AuctionAddCockDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "addCock", "cockstart" or "close".
    void ButtonClick(const std::string& button);
    // "guide1605" makes the visit the tutorial's.
    void StartGuideEvent(const std::string& step);
    void SetItemInfo(const AuctionItem& item);

protected:
    void Start() override;

private:
    static const WordActions<AuctionAddCockDialog>& GuideStarts();
    void ChooseItem();
    void AskToStart();
    void StartAuction();

    Ref<Image> mCockIcon, mCockStatueIcon;
    Ref<Text> mStartPrice, mDealPrice;

    std::optional<AuctionItem> mItem;
    bool mIsHasGuide = false;
};

}  // namespace gf
