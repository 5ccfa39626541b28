#include "playtest/duels/Duels.h"

#include <sys/resource.h>

#include <bit>
#include <chrono>
#include <set>
#include <typeindex>

#include "battle/BattleManager.h"
#include "combat/engine/BattleConfigData.h"
#include "combat/engine/BattleContext.h"
#include "combat/engine/abilities/SkillExecution.h"
#include "combat/engine/rooster/CustomAIComponent.h"
#include "combat/engine/units/AttributeComponent.h"
#include "combat/engine/units/BehaviorComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "model/RunningManager.h"
#include "tables/StaticDataInterface.h"

namespace gf {

using namespace Brav::Combat;

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kLongestFight = 600 * kFramesPerSecond;
// A knock-down, the safety after it and an immune skill, end to end, stay below this.
constexpr float kLongestImmunity = 15;
// The closing slow motion, and the last feathers.
constexpr int kSettleFrames = 3 * kFramesPerSecond;
constexpr int kReplayEvery = 10;
constexpr int kMostTalents = 4;
constexpr float kAutoBattleSpeed = 1.5f;

struct Outcome {
    std::optional<bool> isWin;
    int frames = 0;
    // Of every position and Hp in every frame.
    uint64_t trace = 0;
    std::set<std::string> violations;
    std::set<std::type_index> templates;
};

template <class Row>
const Row& DrawRow(Random& random, const std::vector<Row>& rows) {
    return rows[static_cast<size_t>(random.Range(0, static_cast<int>(rows.size())))];
}

std::shared_ptr<CockInfo> DrawRooster(Random& random, int level) {
    auto rooster = std::make_shared<CockInfo>();
    rooster->ID = DrawRow(random, StaticDataInterface::Cocks.GetAllCocks()).ID;
    rooster->level = level;
    rooster->SetAllGrowth(random.Range(100.0f, 200.0f));
    for (int left = random.Range(0, kMostTalents + 1); left > 0; --left) {
        const std::string& id = DrawRow(random, StaticDataInterface::Talent.GetAllData()).ID;
        if (std::ranges::count(rooster->talents, id, &CockTalentInfo::talentID) > 0) continue;
        rooster->talents.push_back({id, random.Range(CockTalentInfo::kMinStar, CockTalentInfo::kMaxStar + 1)});
    }
    return rooster;
}

// One fight in a fresh arena.
class Duel {
public:
    explicit Duel(uint64_t seed) : mSetup(seed) {
        Engine::Reset();
        Random::SeedAll(seed);
        Log::SetSink([this](Log::Level level, std::string_view text) {
            if (level >= Log::Level::Warn) mOutcome.violations.emplace(text);
        });
    }
    ~Duel() {
        Engine::Reset();
        Log::SetSink({});
    }

    Outcome Play() {
        Begin();
        for (; !mOutcome.isWin && mOutcome.frames < kLongestFight; ++mOutcome.frames) {
            Engine::Step();
            Watch();
        }
        if (mOutcome.isWin) WatchAftermath();
        return mOutcome;
    }

private:
    void Begin() {
        const bool isPvp = mSetup.Range(0, 2) == 0;
        Node::Create("Running")->AddComponent<RunningManager>()->CurBattleType =
            isPvp ? BattleType::Pvp : BattleType::Pve;
        Instantiate(Assets::LoadTemplate("Prefab/Battle/Arena"));

        BattleManager& director = *BattleManager::Instance;
        director.InitBattle();
        director.PreBattle();
        director.mIsAutoBattle = true;
        director.mIsSelfReborn = true;  // Nobody is there to answer the offer.
        director.OnGameOverAction = [this](bool isWin) {
            Expect(!mOutcome.isWin, "the fight was decided twice");
            mOutcome.isWin = isWin;
            BattleManager::PauseBattle();
        };
        const int level = mSetup.Range(1, 31);
        director.CreateMyCock(DrawRooster(mSetup, level));
        director.CreateEnemyCock(DrawRooster(mSetup, level));
        Engine::Step();
        director.StartBattle();
        if (mSetup.Range(0, 2) == 0) director.UpdateTimeScale(kAutoBattleSpeed);
        for (const UnitEntity* unit : BattleContext::Instance->AllUnits()) {
            AIOf(*unit).mAIDifficultyLevel = static_cast<AIDifficultyLevel>(mSetup.Range(0, 3));
        }
    }

    void Watch() {
        const BattleContext& battle = *BattleContext::Instance;
        const std::vector<UnitEntity*> units = battle.AllUnits();
        if (units.size() == 2) Expect(units[0]->mPosition().x < units[1]->mPosition().x, "the roosters swapped sides");
        for (const UnitEntity* unit : units) {
            const Vec3 position = unit->mPosition();
            const BattleConfigData& config = battle.Config();
            Expect(config.GetBackwardBorder(true) < position.x && position.x < config.GetForwardBorder(true),
                   "a rooster left the arena");
            Expect(std::abs(position.y - config.mDefautUnitY) < 0.01f, "a rooster left the ground");

            float& immuneFor = mImmuneFor[unit->IsSelfTeam() ? 0 : 1];
            immuneFor = unit->mIsImmuneDamage() ? immuneFor + battle.mTimeDelta() : 0;
            Expect(immuneFor < kLongestImmunity, "a rooster stays immune");
            Expect(unit->StatusCount(StatusType::ImmuneDamage) >= 0, "an immunity was released twice");

            if (const auto* cast = dynamic_cast<SkillExecution*>(unit->mBehaviorComponent->mCurBehaviorExection)) {
                mOutcome.templates.emplace(typeid(*cast));
            }
            Trace(std::bit_cast<uint32_t>(position.x));
            Trace(static_cast<uint32_t>(unit->mAttributeComponent->GetByKey(AttributeType::Hp)));
        }
    }

    void WatchAftermath() {
        for (int frame = 0; frame < kSettleFrames; ++frame) Engine::Step();
        Expect(Time::Scale() == 1, "the time scale did not return to 1");
        BattleManager::Instance->PreBattle();
        Engine::Step();
        for (const Ref<Node>& node : BattleContext::Instance->mBattleRoot->Children()) {
            Expect(false, "left on the field: " + node->Name());
        }
    }

    void Expect(bool holds, std::string_view otherwise) {
        if (!holds) mOutcome.violations.emplace(otherwise);
    }

    void Trace(uint32_t value) {
        constexpr uint64_t kFnvPrime = 1099511628211;
        mOutcome.trace = (mOutcome.trace ^ value) * kFnvPrime;
    }

    Random mSetup;
    Outcome mOutcome;
    std::array<float, 2> mImmuneFor{};
};

double PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

DuelsReport RunDuels(int count, uint64_t seed) {
    DuelsReport report;
    std::set<std::type_index> templates;
    double framesPlayed = 0, framesOfFinished = 0, warmMemory = 0;
    const auto start = std::chrono::steady_clock::now();

    for (; report.fights < count; ++report.fights) {
        if (report.fights == count / 4) warmMemory = PeakMemoryMb();
        const uint64_t fightSeed = seed + static_cast<uint64_t>(report.fights);
        Outcome outcome = Duel(fightSeed).Play();
        framesPlayed += outcome.frames;
        if (report.fights % kReplayEvery == 0) {
            const Outcome replay = Duel(fightSeed).Play();
            framesPlayed += replay.frames;
            if (replay.trace != outcome.trace) outcome.violations.emplace("the same seed gave another fight");
        }
        if (outcome.isWin) {
            report.leftWins += *outcome.isWin ? 1 : 0;
            framesOfFinished += outcome.frames;
        } else {
            ++report.unfinished;
            outcome.violations.emplace("the fight did not end");
        }
        for (const std::string& violation : outcome.violations) report.violations[violation].push_back(fightSeed);
        templates.merge(outcome.templates);
    }

    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    report.templates = static_cast<int>(templates.size());
    report.meanSeconds = framesOfFinished / kFramesPerSecond / std::max(count - report.unfinished, 1);
    report.speedup = framesPlayed / kFramesPerSecond / took.count();
    report.memoryGrowthMb = PeakMemoryMb() - warmMemory;
    return report;
}

}  // namespace gf
