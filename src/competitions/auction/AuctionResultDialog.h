#pragma once

#include <vector>

#include "framework/dialogs/NoticeDialog.h"

namespace gf {

class Image;
class Text;

// Who bought each lot of RunningManager::mAuctionItems, and for how much. Constant::AuctionResultDialog.
//
//   "cockIDs"  vector<int>     the species
//   "prices"   vector<int>
//   "names"    vector<string>  the buyers
class AuctionResultDialog : public NoticeDialog {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    // An entry for each row.
    std::vector<Ref<Node>> mRows;
    std::vector<Ref<Image>> mCockIcons, mCockStatueIcons;
    std::vector<Ref<Text>> mCockNames, mPrices, mNames;
};

}  // namespace gf
