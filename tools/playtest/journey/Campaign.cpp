// The campaign, fought by hand.
#include <fmt/core.h>

#include <algorithm>

#include "model/records/CockInfo.h"
#include "playtest/hands/FightHand.h"
#include "playtest/journey/Errands.h"
#include "playtest/journey/Plans.h"
#include "playtest/journey/Visitor.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"

namespace gf {
namespace {

using Plans::Player;

constexpr int kLossesPerVisit = 3;
// A rooster with less than this share of the opponent's power is not sent in.
constexpr double kHopeless = 0.85;

// Winners rest, so the strongest are saved for the chapter's end: of as many as levels are left, the weakest goes now.
std::shared_ptr<const MyCockInfo> PlanFighter() {
    Plans::Flock rested = Plans::Ranking();
    std::erase_if(rested, [](const auto& cock) { return cock->gameLevelID > 0; });
    if (rested.empty()) return nullptr;
    std::ranges::stable_sort(rested, std::greater{}, [](const auto& cock) { return Plans::Power(*cock); });
    const int levelsLeft =
        StaticDataInterface::GameLevel.GetAllLevelIDs(Player().mGameGroupID).back() - Player().mGameLevelID + 1;
    const auto fighter = rested[std::min<size_t>(levelsLeft, rested.size()) - 1];
    return Plans::Power(*fighter) >= kHopeless * Plans::OpponentPower() ? fighter : nullptr;
}

}  // namespace

void Errands::FightCampaign(Visitor& visitor) {
    const int stage = Player().GetStageKey();
    if (stage > visitor.LastFight() || Player().mPhysicalPower < 1 || visitor.diary.lossesThisVisit >= kLossesPerVisit)
        return;
    const auto fighter = PlanFighter();
    if (!fighter) return;
    const int power = Plans::Power(*fighter), opponent = Plans::OpponentPower();
    const int skillsBefore = FightHand::SkillsCast();
    visitor.Tap("@gameLevel");
    visitor.Tap("@fighting");
    visitor.TapCard("PveReadyDialog", fighter->UID);
    visitor.Tap("@startMatch");
    // The way home leads through the talent cards, the fight and its result.
    visitor.Await([] { return FightHand::IsFighting() || Visitor::Sees("SelectTalentItem"); }, "the fight");
    visitor.GoHome();

    const bool isLost = Player().GetStageKey() == stage;
    fmt::print("    {}: {} against {}, {}\n", stage, power, opponent, isLost ? "lost" : "won");
    ++visitor.diary.fights;
    visitor.diary.losses += isLost;
    visitor.diary.lossesThisVisit += isLost;
    if (FightHand::SkillsCast() > skillsBefore) visitor.diary.usedModules.insert(OpenModuleType::Skill);
}

}  // namespace gf
