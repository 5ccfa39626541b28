// The five realms.
#include <fmt/core.h>

#include <algorithm>

#include "model/formulas/Eligibility.h"
#include "model/rules/CockRules.h"
#include "playtest/journey/Errands.h"
#include "playtest/journey/Plans.h"
#include "playtest/journey/Visitor.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"

namespace gf {
namespace {

using Plans::Player;

// A record whose list of roosters is empty counts as no expedition, so callers need only test for
// null.
const DispatchInfos* ExpeditionTo(const Static_Dispatch_t& realm) {
    const DispatchInfos* record = FindValue(Player().mDispatchInfos, realm.ID);
    return record && !record->cocks.empty() ? record : nullptr;
}

bool HasPartyFor(const Static_Dispatch_t& realm) {
    std::vector<int> powers;
    for (const auto& [uid, cock] : Player().mCocks) {
        if (!ApiHelper::IsCockDispatch(uid) && !ApiHelper::IsCockMating(uid)) powers.push_back(Plans::Power(*cock));
    }
    std::ranges::sort(powers, std::greater());
    // The size is tested first so that the three indexes stay in range, which needs
    // kDispatchTeamSize to be at least 3. Powers of 500, 400, 300 and 100 just meet a demand of
    // 1200, as only the top three are added.
    return powers.size() >= UserModel::kDispatchTeamSize && powers[0] + powers[1] + powers[2] >= realm.FightPowerDemand;
}

void TapRealm(Visitor& visitor, const Static_Dispatch_t& realm, std::string_view button) {
    // The dialog may still be open from the realm before, and the village's button is needed only
    // when it is not.
    if (!Visitor::Sees("DispatchSelectDialog")) visitor.Tap("BuildDispatch");
    visitor.Tap(fmt::format("DispatchWidget[{}] > {}", realm.ID - Code(OpenModuleType::Dispatch1), button));
}

}  // namespace

void Errands::WelcomeExpeditions(Visitor& visitor) {
    for (const Static_Dispatch_t& realm : StaticDataInterface::Dispatch.GetAllData()) {
        if (!ExpeditionTo(realm) || ExpeditionTo(realm)->downTime > 0) continue;
        TapRealm(visitor, realm, "@reward");
        visitor.Tap("@onceReward");
        // A realm's ID is also its module's number. The module counts as used when a party is
        // welcomed back, not when it is sent.
        visitor.diary.usedModules.insert(static_cast<OpenModuleType>(realm.ID));
    }
}

void Errands::SendExpeditions(Visitor& visitor) {
    const std::vector<Static_Dispatch_t>& realms = StaticDataInterface::Dispatch.GetAllData();
    // The richest first, in case the roosters do not go round.
    for (auto realm = realms.rbegin(); realm != realms.rend(); ++realm) {
        if (!GameFunction::IsModuleOpen(static_cast<OpenModuleType>(realm->ID))) continue;
        // The roosters are counted again for each realm, so those just sent to a richer one are no
        // longer available to the next.
        if (ExpeditionTo(*realm) || !HasPartyFor(*realm)) continue;
        TapRealm(visitor, *realm, "@dispatch");
        visitor.Tap("@quicklyOnWar");
        visitor.Tap("@disptach");
        // The deed is counted only if the player's records now show the expedition, so a tap that
        // achieved nothing cannot make CheckQuestHears report a stall.
        if (ExpeditionTo(*realm)) ++visitor.diary.deeds[TaskType::DispatchOnce];
        visitor.Tap("DispatchInfoDialog > @close");
    }
}

}  // namespace gf
