#pragma once

#include <string>
#include <vector>

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class AuctionSelectItem;

// The list of auction houses. Constant::AuctionSelectDialog; no parameters.
class AuctionSelectDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "close" or "Statue".
    void ButtonClick(const std::string& button);

protected:
    void Start() override;

private:
    static void ItemClickEvent(int auctionID);

    std::vector<Ref<AuctionSelectItem>> mAuctionItem;  // One for each row of the table.
};

}  // namespace gf
