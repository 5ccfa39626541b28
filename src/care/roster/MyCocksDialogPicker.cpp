// The modes in which other features open the roster to have a rooster picked.

#include <algorithm>

#include "care/roster/MyCocksDialog.h"
#include "model/formulas/Eligibility.h"
#include "model/formulas/EventWindows.h"
#include "model/formulas/Prices.h"
#include "model/player/UserModel.h"
#include "model/records/AuctionItem.h"
#include "model/rules/MatingRules.h"

namespace gf {

namespace {

AuctionItem Consign(int64_t uid) {
    // A rooster is consigned singly, so the count is fixed at 1 and the item carries the rooster's
    // UID as its own ID.
    AuctionItem item{.id = uid,
                     .type = AuctionType::Cock,
                     .count = 1,
                     .isSelf = true,
                     .cockInfo = UserModel::Instance().FindCock(uid)};
    // The price is worked out last because the formula is handed the item itself, which must
    // already hold its type and its rooster.
    item.price = GameFunction::GetAuctionDealPrice(item);
    return item;
}

// The argument types decide which function type is asked for: an int and an int64_t look for
// std::function<void(int, int64_t)>. An empty function is skipped, so the opener may leave the
// callback out.
template <typename... Args>
void CallIfGiven(const DialogParams& parameters, std::string_view key, const Args&... args) {
    if (const auto callback = parameters.Get<std::function<void(Args...)>>(key)) callback(args...);
}

}  // namespace

// Turns the opener's "tittle" into a mode, the name of its confirm button and its visible root.
// The match is exact, and "dispatch" alone starts in lower case. When nothing matches, the mode
// stays as it was.
void MyCocksDialog::EnterMode() {
    const struct {
        const char* tittle;
        Mode mode;
        Node* root;
        const char* button;
    } pickers[] = {
        {"Mating", Mode::Mating, mOnMatingRoot, "onMating"},
        {"Train", Mode::Train, mOnTrainRoot, "onTrain"},
        {"Auction", Mode::Auction, mOnAuctionRoot, "onAuction"},
        {"Beauty", Mode::Beauty, mOnBeautyRoot, "onBeauty"},
        {"dispatch", Mode::Dispatch, mOnDispatchRoot, "onDispatch"},
        {"Pvp", Mode::Pvp, mOnPvpRoot, "onPvp"},
        {"Mech", Mode::Mech, mOnMenchRoot, "onMech"},
    };
    const auto tittle = GetParameter<std::string>("tittle");
    for (const auto& picker : pickers) {
        if (tittle != picker.tittle) continue;
        mCurTittle = picker.mode;
        mConfirmButton = picker.button;
        picker.root->SetActive(true);
    }
    // Selling and feeding belong to the plain roster. These two roots are set either way, while a
    // picker's root is only ever switched on above.
    mSellRoot->SetActive(mCurTittle == Mode::Roster);
    mFeedRoot->SetActive(mCurTittle == Mode::Roster);
}

// The lesson needs a rooster that can breed, and provides one when the player has none.
void MyCocksDialog::PutGuideCockFirst() {
    const UserModel& user = UserModel::Instance();
    // Passing false keeps the search silent; otherwise each rooster turned down could raise a tip.
    const auto eligible = std::find_if(user.mCocks.begin(), user.mCocks.end(),
                                       [this](const auto& entry) { return IsEligible(entry.first, false); });
    // Only the chosen branch of the conditional runs, so a rooster is requested only if the search
    // found none.
    const auto cock =
        eligible != user.mCocks.end() ? eligible->second : user.FindCock(ApiHelper::ReceiveFirstMatingCock());
    if (!cock) return;
    // Erased first so that the rooster isn't listed twice. One that is not in the list yet is just
    // inserted.
    std::erase(mCocks, cock);
    mCocks.insert(mCocks.begin(), cock);
}

// Asks the rule of the current mode whether the rooster may be picked; isShowTip is passed on to
// that rule. The plain roster and Beauty have no rule and accept every rooster.
bool MyCocksDialog::IsEligible(int64_t uid, bool isShowTip) const {
    const int slot = GetParameter<int>("index");
    const auto chosen = GetParameter<std::vector<int64_t>>("cocksUIDList");
    switch (mCurTittle) {
        case Mode::Mating: return GameFunction::IsCockCanMating(uid, slot, chosen, isShowTip);
        case Mode::Train: return GameFunction::IsCockCanTrain(uid, isShowTip);
        case Mode::Auction: return GameFunction::IsCockCanAuction(uid, chosen, isShowTip);
        case Mode::Dispatch: return GameFunction::IsCockCanDispatch(uid, chosen, isShowTip);
        case Mode::Pvp: return GameFunction::IsCockCanPvp(uid, slot, chosen, isShowTip);
        case Mode::Mech:
            return GameFunction::IsCockCanMecha(GetParameter<int>("comboCock"), GetParameter<int64_t>("selectedUID"),
                                                uid, isShowTip);
        case Mode::Roster:
        case Mode::Beauty: break;
    }
    return true;
}

// The order matters: without a selection there is no UID to test, and a rooster that fails its
// rule is never handed over and leaves the dialog open.
void MyCocksDialog::Confirm() {
    if (RequireSelection() && IsEligible(mSelectCockUID, true)) HandOver(mSelectCockUID);
}

// Auction gets a priced item, Mech the bare UID, and the other modes the opener's index with the
// UID. The callback runs before the dialog closes, and the dialog closes even if there was none.
void MyCocksDialog::HandOver(int64_t uid) {
    if (mCurTittle == Mode::Auction) {
        CallIfGiven(GetParameter(), "Auction", Consign(uid));
    } else if (mCurTittle == Mode::Mech) {
        CallIfGiven(GetParameter(), "Mech", uid);
    } else {
        CallIfGiven(GetParameter(), "callBack", GetParameter<int>("index"), uid);
    }
    Close();
}

}  // namespace gf
