#pragma once

#include <string>

#include "framework/dialogs/BaseDialog.h"

namespace gf {

// Asks whether to consign a rooster or a statue, and hands its own parameters on to that picker.
// Constant::AuctionTypeDialog.
class AuctionTypeDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "Cock", "Statue" or "Close".
    void ButtonClick(const std::string& button);
};

}  // namespace gf
