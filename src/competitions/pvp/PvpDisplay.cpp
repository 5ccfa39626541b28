/*
 * Gives the arena's screens one way to show tickets, badges, marks and paid rewards. Ticket
 * figures are read from the player's model and the config table on each call, so nothing here
 * needs refreshing.
 */
#include "competitions/pvp/PvpDisplay.h"

#include <fmt/format.h>

#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "model/ResultCode.h"
#include "model/player/UserModel.h"
#include "model/records/RewardInfo.h"
#include "tables/StaticConfig.h"
#include "widgets/Display.h"
#include "widgets/ReceiveRewardDialog.h"

namespace gf::PvpDisplay {
namespace {

constexpr const char* SegmentImgPath = "Pvp/";

int64_t Tickets() {
    return UserModel::Instance().mPvpInfo->pvpChallengeTicketNumber;
}

int64_t MaxTickets() {
    return StaticDataInterface::Configs.GetLongDataById("PvpChallengeTicket");
}

}  // namespace

bool HasAllTickets() {
    // Holding more than the maximum counts as full too.
    return Tickets() >= MaxTickets();
}

std::string TicketText() {
    return fmt::format("{}/{}", Tickets(), MaxTickets());
}

void ShowBadge(int rank, Image& badge) {
    Display::ShowPicture(fmt::format("{}pvp-{}", SegmentImgPath, PvpTier(rank)), &badge);
}

void ShowFirst(const std::vector<Ref<Node>>& marks, int64_t count) {
    for (int i = 0; i < std::ssize(marks); ++i) marks[i]->SetActive(i < count);
}

// `pay` has to answer before it returns: the callback writes to a local variable, which is tested
// right after. A refused claim leaves it empty, and no reward dialog opens.
void PayAndShowReward(const std::function<void(const ResultCallback<const RewardInfo&>&)>& pay) {
    std::optional<RewardInfo> paid;
    const HeldGains gains = HeldGains::Hold([&] {
        pay([&](int code, const RewardInfo& reward) {
            if (code == ResultCode::Done) paid = reward;
        });
    });
    if (paid) ReceiveRewardDialog::Open(*paid, gains);
}

}  // namespace gf::PvpDisplay
