#pragma once

#include <string>

#include "framework/dialogs/BaseDialog.h"

namespace gf {

// Asks the player for a rating.
class FiveStarAppraiseDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "five" rates, and ends the asking for good; "roast" opens the feedback form; "next" only closes, as all do.
    void ButtonClick(const std::string& parameter);
};

}  // namespace gf
