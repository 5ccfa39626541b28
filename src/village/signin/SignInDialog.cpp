#include "village/signin/SignInDialog.h"

#include <algorithm>

#include "engine/data/Fields.h"
#include "model/player/UserModel.h"
#include "tables/tasks/StaticSignIn.h"
#include "village/signin/SignInDayItem.h"

namespace gf {

void SignInDialog::Describe(Fields& fields) {
    NoticeDialog::Describe(fields);
    GF_FIELDS(fields, mSignInDays);
}

void SignInDialog::Start() {
    // A claim moves the index on at once, yet a finished cycle stays on the page until tomorrow.
    const UserModel& user = UserModel::Instance();
    const int today = user.mIsSignIn ? std::max(1, user.mSignInDayIndex - 1) : user.mSignInDayIndex;
    int day = today - (today - 1) % StaticDataInterface::SignIn.GetCount();
    for (const Ref<SignInDayItem>& item : mSignInDays) item->InitItem(day++);
}

}  // namespace gf
