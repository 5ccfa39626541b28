#pragma once

#include <string>
#include <vector>

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class SignInDayItem;

// The days of the current sign-in cycle, of which one can be claimed each day.
class SignInDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "close".
    void ButtonClick(const std::string& parameter);

protected:
    void Start() override;

private:
    std::vector<Ref<SignInDayItem>> mSignInDays;
};

}  // namespace gf
