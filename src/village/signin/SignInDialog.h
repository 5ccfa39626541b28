#pragma once

#include <string>
#include <vector>

#include "framework/dialogs/NoticeDialog.h"

namespace gf {

class SignInDayItem;

// The days of the current sign-in cycle, of which one can be claimed each day.
class SignInDialog : public NoticeDialog {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    std::vector<Ref<SignInDayItem>> mSignInDays;
};

}  // namespace gf
