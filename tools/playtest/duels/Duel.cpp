/*
 * Plays one fight frame by frame and records its result, its cost and the rules it breaks.
 * PlayDuel builds a Duel, whose constructor resets the engine, seeds the random numbers and
 * listens to the log. Play then sets up the arena in Begin, steps the engine until the game-over
 * callback fills isWin or the frame limit is reached, calls Watch after every step, and ends a
 * decided fight with WatchAftermath. Findings gather in mOutcome. Engine, random numbers and log
 * are shared by the whole program, so duels must run one after another.
 */
#include "playtest/duels/Duel.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "combat/engine/BattleConfigData.h"
#include "combat/engine/BattleContext.h"
#include "combat/engine/abilities/SkillExecution.h"
#include "combat/engine/units/AttributeComponent.h"
#include "combat/engine/units/BehaviorComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "model/run/RunningManager.h"
#include "playtest/Trace.h"
#include "playtest/bench/Measure.h"

namespace gf {

using namespace Brav::Combat;

namespace {

constexpr int kFramesPerSecond = 60;
// Makes 36000 frames; a fight that gets this far is given up and reported as not ended.
constexpr int kLongestFight = 600 * kFramesPerSecond;
// A knock-down, the safety after it and an immune skill, end to end, stay below this.
constexpr float kLongestImmunity = 15;
// The closing slow motion, and the last feathers.
constexpr int kSettleFrames = 3 * kFramesPerSecond;

// The node and all of its descendants, inactive ones included.
int CountNodes(const Node& node) {
    int count = 1;
    for (const Ref<Node>& child : node.Children()) count += CountNodes(*child);
    return count;
}

// The index into the two-element arrays of this file and of DuelSetup, where the left side comes
// first.
size_t SideOf(const UnitEntity& unit) {
    return unit.IsSelfTeam() ? 0 : 1;
}

class Duel {
public:
    explicit Duel(const DuelSetup& setup) : mSetup(setup) {
        Engine::Reset();
        Random::SeedAll(setup.seed);
        Log::SetSink([this](Log::Level level, std::string_view text) {
            // Warnings and errors of the game count as broken rules. The set keeps one copy of a
            // text that is logged in many frames.
            if (level >= Log::Level::Warn) mOutcome.violations.emplace(text);
        });
    }
    ~Duel() {
        Engine::Reset();
        // The sink holds a pointer to this Duel, so it must be replaced before the object is gone.
        // What the reset above logs no longer reaches the caller, who has the outcome by then.
        Log::SetSink({});
    }

    DuelOutcome Play() {
        Begin();
        int frames = 0;
        // The frame that decides the fight is still counted, so a decision in the 1800th frame
        // gives 30 seconds.
        for (; !mOutcome.isWin && frames < kLongestFight; ++frames) {
            // The clock runs around the step alone, which keeps the node count and the work of
            // Watch out of stepMs.
            const double start = ThreadMs();
            Engine::Step();
            mOutcome.stepMs.push_back(ThreadMs() - start);
            mOutcome.mostNodes = std::max(mOutcome.mostNodes, CountNodes(Scenes::Root()));
            Watch();
        }
        mOutcome.seconds = static_cast<double>(frames) / kFramesPerSecond;
        // Taken before the aftermath, so the settling frames change neither the trace nor the
        // seconds.
        mOutcome.trace = mTrace.Value();
        Expect(mOutcome.isWin.has_value(), "the fight did not end");
        if (mOutcome.isWin) WatchAftermath();
        return mOutcome;
    }

private:
    void Begin() {
        Node::Create("Running")->AddComponent<RunningManager>()->CurBattleType =
            mSetup.isPvp ? BattleType::Pvp : BattleType::Pve;
        Instantiate(Assets::LoadTemplate("Prefab/Battle/Arena"));

        BattleManager& director = *BattleManager::Instance;
        director.InitBattle();
        director.PreBattle();
        director.mIsAutoBattle = true;
        director.mIsSelfReborn = true;  // Nobody is there to answer the offer.
        director.OnGameOverAction = [this](bool isWin) {
            // The callback stays in place during the aftermath, so a second decision is noticed
            // there too. Filling isWin is what ends the loop in Play.
            Expect(!mOutcome.isWin, "the fight was decided twice");
            mOutcome.isWin = isWin;
            BattleManager::PauseBattle();
        };
        director.CreateMyCock(std::make_shared<CockInfo>(mSetup.roosters[0]));
        director.CreateEnemyCock(std::make_shared<CockInfo>(mSetup.roosters[1]));
        Engine::Step();
        director.StartBattle();
        director.UpdateTimeScale(mSetup.speed);
        for (const UnitEntity* unit : BattleContext::Instance->AllUnits()) {
            AIOf(*unit).mAIDifficultyLevel = mSetup.difficulty[SideOf(*unit)];
        }
    }

    void Watch() {
        const BattleContext& battle = *BattleContext::Instance;
        const std::vector<UnitEntity*> units = battle.AllUnits();
        // Needs both roosters, and takes the first unit for the left one, which Begin creates
        // first.
        if (units.size() == 2) Expect(units[0]->mPosition().x < units[1]->mPosition().x, "the roosters swapped sides");
        for (const UnitEntity* unit : units) {
            const Vec3 position = unit->mPosition();
            const BattleConfigData& config = battle.Config();
            Expect(config.GetBackwardBorder(true) < position.x && position.x < config.GetForwardBorder(true),
                   "a rooster left the arena");
            Expect(std::abs(position.y - config.mDefautUnitY) < 0.01f, "a rooster left the ground");

            float& immuneFor = mImmuneFor[SideOf(*unit)];
            // Adds up battle time while the immunity lasts and starts again at 0 in the first
            // frame without it, so separate immunities are not summed.
            immuneFor = unit->mIsImmuneDamage() ? immuneFor + battle.mTimeDelta() : 0;
            Expect(immuneFor < kLongestImmunity, "a rooster stays immune");
            Expect(unit->StatusCount(StatusType::ImmuneDamage) >= 0, "an immunity was released twice");

            // The cast gives null when the unit does something other than a skill, or nothing.
            // typeid on the object names the actual template, not the base class.
            if (const auto* cast = dynamic_cast<SkillExecution*>(unit->mBehaviorComponent->mCurBehaviorExection)) {
                mOutcome.templates.emplace(typeid(*cast));
            }
            // The order of the values is part of the trace: frame by frame, unit by unit, position
            // before Hp.
            mTrace.Add(position.x);
            mTrace.Add(position.y);
            mTrace.Add(unit->mAttributeComponent->GetByKey(AttributeType::Hp));
        }
    }

    void WatchAftermath() {
        for (int frame = 0; frame < kSettleFrames; ++frame) Engine::Step();
        // Holds for any speed in the setup, since the end of a fight must also undo what
        // UpdateTimeScale set in Begin.
        Expect(Time::Scale() == 1, "the time scale did not return to 1");
        // Prepares the field once more, as Begin did. Nodes that are still under the battle root
        // one step later are leftovers, and each is reported by its name.
        BattleManager::Instance->PreBattle();
        Engine::Step();
        for (const Ref<Node>& node : BattleContext::Instance->mBattleRoot->Children()) {
            Expect(false, "left on the field: " + node->Name());
        }
    }

    void Expect(bool holds, std::string_view otherwise) {
        if (!holds) mOutcome.violations.emplace(otherwise);
    }

    // Kept by reference, so the setup must outlive the Duel; in PlayDuel the Duel is a temporary
    // that ends before the call returns.
    const DuelSetup& mSetup;
    DuelOutcome mOutcome;
    Trace mTrace;
    std::array<float, 2> mImmuneFor{};
};

}  // namespace

DuelOutcome PlayDuel(const DuelSetup& setup) {
    return Duel(setup).Play();
}

}  // namespace gf
