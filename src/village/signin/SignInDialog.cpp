#include "village/signin/SignInDialog.h"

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
    // The cycle of the day to be received next: once the last day of a cycle is claimed, the page shows the next one.
    const int next = UserModel::Instance().mSignInDayIndex;
    int day = next - (next - 1) % StaticDataInterface::SignIn.GetCount();
    for (const Ref<SignInDayItem>& item : mSignInDays) item->InitItem(day++);
}

}  // namespace gf
