/*
 * Builds one DispatchWidget for each row of the Dispatch table and keeps them for later redraws.
 * The other expedition dialogs do not call this one: they announce a change through Realm, and the
 * subscription made in Start redraws the entries.
 */
#include "care/dispatch/DispatchSelectDialog.h"

#include "care/dispatch/DispatchWidget.h"
#include "engine/core/Random.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "tables/care/StaticDispatch.h"
#include "tables/tutorial/StaticTips.h"

namespace gf {

namespace {

constexpr int kExpeditionTips = 5;

}  // namespace

void DispatchSelectDialog::Describe(Fields& fields) {
    NoticeDialog::Describe(fields);
    GF_FIELDS(fields, mScrollRoot, mDispatchItem, mTip);
}

void DispatchSelectDialog::Start() {
    Subscribe(Constant::MSG_NOTIFY_DISPATCH, [this] {
        // Passing an entry its own id redraws it from the current player data, so the message need
        // not say which realm changed.
        for (const auto& entry : mDispatch) entry->InitItem(entry->ID());
    });
    // When nothing can be picked, the text from the layout stays.
    if (const auto* tip = Random::Cosmetic().Pick(StaticDataInterface::Tips.GetTips(kExpeditionTips)))
        mTip->SetText(tip->Des);
    for (const Static_Dispatch_t& realm : StaticDataInterface::Dispatch.GetAllData())
        mDispatch.emplace_back(Instantiate(mDispatchItem, mScrollRoot))->InitItem(realm.ID);
}

}  // namespace gf
