// The script commands that arrange what play would leave to chance, or reach only by a long way round.

#include <fmt/core.h>

#include "combat/engine/BattleContext.h"
#include "combat/engine/units/AttributeComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "competitions/auction/AuctionPlayer.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "minigames/catching/field/CatchDialog.h"
#include "model/formulas/Stats.h"
#include "model/player/UserModel.h"
#include "model/records/AuctionItem.h"
#include "model/records/CockInfo.h"
#include "model/rules/CockRules.h"
#include "model/rules/PvpRules.h"
#include "model/run/RunningManager.h"
#include "playtest/Selector.h"
#include "playtest/script/Script.h"

namespace gf {
namespace {

// `inspect N`: opens the information dialog, as an auction does, for the n-th owned rooster.
const ScriptCommand kInspect("inspect", [](Driver& driver, std::string_view rest) {
    const auto& cocks = UserModel::Instance().mCocks;
    const size_t index = TakeInteger(rest);
    if (index >= cocks.size()) throw PlaytestFailure("inspect: the player has fewer roosters");
    DialogManager::Instance->CreateDialog(Constant::CockInfoDialog,
                                          {{"cockInfo", CockInfo(*cocks.nth(index)->second)}});
    driver.Wait(0.4f);
});

// `hatchling SPECIES`: the next rooster gained is of that species.
const ScriptCommand kHatchling("hatchling", [](Driver&, std::string_view rest) {
    RunningManager::Instance->NextGainCockID = TakeInteger(rest);
});

// `prize ROW`: the capsule lottery's next prize of its own is that row of its table, counted from 1. The machine rolls
// nothing else before it.
const ScriptCommand kPrize("prize",
                           [](Driver&, std::string_view rest) { Random::Game().Script({TakeInteger(rest) - 1.0}); });

// `carrier ID`: leaves one carrier of that egg, ordinary or event, on the catching field, bound for its middle. Left
// to chance, it may keep out of sight until it walks off.
const ScriptCommand kCarrier("carrier", [](Driver&, std::string_view rest) {
    const int eggID = TakeInteger(rest);
    const auto fields = Scenes::FindComponents<CatchDialog>();
    if (fields.empty()) throw PlaytestFailure("carrier: enter the field first");
    CatchDialog& field = *fields.front();
    field.ClearAllEgg();
    // Where it walks is a look, drawn apart from the rules' egg.
    if (eggID > 0) {
        // The first egg of the table, whose look the ID replaces; its height and edge, a place in the middle, and the
        // middle as the first place it walks to.
        Random::Game().Script({1});
        Random::Cosmetic().Script({2, 0, 0, 0, 2});
        field.AddCockEggByModle2(eggID, true);
    } else {
        // The roll that lets an event egg come, then the one for its kind: a quarter of the range each. The walk
        // sends it from the right edge to the middle of the field.
        const double kindRoll = (Constant::Gold_Egg_ID - eggID) * 25 + 10;
        Random::Game().Script({0, kindRoll});
        Random::Cosmetic().Script({2, 0, 0, 2});
        field.AddEventEgg();
    }
    const size_t left = Random::Game().ScriptedDrawsLeft() + Random::Cosmetic().ScriptedDrawsLeft();
    if (left > 0) throw PlaytestFailure(fmt::format("carrier: the field drew {} fewer numbers than arranged", left));
});

// `lot N statue|rooster SPECIES PRICE`: the kind, species and price basis of the auction's n-th lot.
const ScriptCommand kLot("lot", [](Driver&, std::string_view rest) {
    AuctionItem& lot = RunningManager::Instance->mAuctionItems.at(TakeInteger(rest));
    lot.type = TakeWord(rest) == "statue" ? AuctionType::Statue : AuctionType::Cock;
    const int species = TakeInteger(rest);
    lot.id = species;
    lot.price = TakeInteger(rest);
    lot.cockInfo = nullptr;
    if (lot.type == AuctionType::Cock)
        lot.cockInfo = std::make_shared<CockInfo>(ApiHelper::BornCock(species, 0, 1, ApiHelper::kRollGrowth).value());
});

// `desire N`: every bidder's desire for the lot on the stage.
const ScriptCommand kDesire("desire", [](Driver&, std::string_view rest) {
    const int desire = TakeInteger(rest);
    for (const Ref<Node>& seat : Select("AuctionPlayer")) seat->GetComponent<AuctionPlayer>()->Desire = desire;
});

// `pvp-match`: sends the player's three strongest roosters into a match, without the lobby. The opponent is drawn to
// the strongest roosters, so a weaker line-up would lose on nearly every seed.
const ScriptCommand kPvpMatch("pvp-match", [](Driver& driver, std::string_view) {
    RunningManager& run = *RunningManager::Instance;
    std::vector<int64_t> team;
    for (const auto& [uid, cock] : UserModel::Instance().mCocks) team.push_back(uid);
    std::ranges::stable_sort(team, std::greater{}, GameFunction::GetMyCockFightPower);
    team.resize(std::min(team.size(), UserModel::kPvpTeamSize));
    run.PvpMyCocks.clear();
    for (const int64_t uid : team) run.PvpMyCocks.push_back(*UserModel::Instance().mCocks.at(uid));
    run.CreatePvpEnemyInfo(team);
    run.CurBattleType = BattleType::Pvp;
    ApiHelper::StartPvpFight();
    driver.LoadScene(Constant::BattleScene);
});

// `weak-opponent`: swaps the opposing line-up for beginners. A generated opponent grows with the player.
const ScriptCommand kWeakOpponent("weak-opponent", [](Driver&, std::string_view) {
    for (CockInfo& cock : RunningManager::Instance->PvpEnemyCocks) cock = *ApiHelper::BornCock(cock.ID, 0, 1, 1);
});

// `stands-up`: the opponent's next fall ends with it back on its feet, as a sturdy rooster's does, where the roll
// would leave it down as often as not.
const ScriptCommand kStandsUp("stands-up", [](Driver&, std::string_view) {
    using namespace Brav::Combat;
    if (!BattleContext::Instance || BattleContext::Instance->mEnemyTeamList.empty())
        throw PlaytestFailure("no opponent is fighting");
    BattleContext::Instance->mEnemyTeamList.front()->mAttributeComponent->Add(AttributeType::ImmuneFillNumBase, 1);
});

}  // namespace
}  // namespace gf
