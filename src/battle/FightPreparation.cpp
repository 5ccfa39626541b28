#include "battle/FightPreparation.h"

#include <chrono>

#include "combat/engine/BattleConfigData.h"
#include "combat/engine/BattleContext.h"
#include "combat/engine/FightSounds.h"
#include "combat/engine/data/UnitDataObject.h"
#include "combat/engine/rooster/CustomGameUnitView.h"
#include "combat/engine/view/ShowBattleInfo.h"
#include "engine/render/Window.h"
#include "engine/scene/Routine.h"
#include "engine/scene/TemplateFinder.h"
#include "framework/core/ResourceManager.h"
#include "model/records/CockInfo.h"
#include "tables/roosters/StaticCock.h"
#include "tables/roosters/StaticTalent.h"

namespace gf {
namespace {

using Brav::Combat::BattleContext, Brav::Combat::CustomGameUnitView, Brav::Combat::ShowBattleInfo;

// Of each frame, what preparing may take before it waits for the next.
constexpr std::chrono::milliseconds kShareOfFrame{4};

struct Task {
    Ref<Node> node;
    // For a template: where it will be copied to.
    Ref<Node> parent;
    bool isTemplate = false;
};

// What a fighter makes in the arena once the fight starts: its attacks, its skill, the buffs of its talents.
void SearchAbilities(const CustomGameUnitView& fighter, TemplateFinder& finder) {
    if (fighter.mUnitData) finder.Search(FieldOf(*fighter.mUnitData));
    if (const Static_Cock_t* species = StaticDataInterface::Cocks.GetCock(fighter.mSID)) {
        if (const auto skill = Brav::Combat::SkillDataObject::Load(species->Skill)) finder.Search(FieldOf(*skill));
    }
    if (!fighter.mCockInfo) return;
    for (const CockTalentInfo& talent : fighter.mCockInfo->talents) {
        const Static_Talent_t* row = StaticDataInterface::Talent.GetTalent(talent.talentID);
        if (!row) continue;
        if (const auto buff = CustomGameUnitView::TalentBuff(*row, talent.talentID)) finder.Search(FieldOf(*buff));
    }
}

// Effects go into the arena, whoever makes them; damage numbers go where their display is.
std::vector<Task> TemplateTasks(const Node& arena) {
    const BattleContext& battle = *BattleContext::Instance;
    TemplateFinder effects;
    effects.Search(battle.Config());
    for (const auto& fighter : arena.GetComponentsInChildren<CustomGameUnitView>()) SearchAbilities(*fighter, effects);
    std::vector<Task> tasks;
    for (const Ref<Node>& effect : effects.found) tasks.push_back({effect, battle.mBattleRoot, true});
    for (const auto& display : arena.GetComponentsInChildren<ShowBattleInfo>()) {
        TemplateFinder numbers;
        numbers.Search(*display);
        for (const Ref<Node>& number : numbers.found) tasks.push_back({number, &display->GetNode(), true});
    }
    return tasks;
}

Routine PrepareEach(Ref<Node> arena, std::vector<Ref<Node>> screens) {
    // Fighters placed in this frame have started by the next.
    co_await NextFrame{};
    if (!arena) co_return;
    // Opening a sound file for the first time would take a frame of the fight.
    for (const char* sound : Brav::Combat::FightSounds::kAll) ResourceManager::Instance().LoadResource<Sound>(sound);
    std::vector<Task> tasks{{arena}};
    for (const Ref<Node>& screen : screens) tasks.push_back({screen});
    std::ranges::move(TemplateTasks(*arena), std::back_inserter(tasks));
    for (size_t next = 0; next < tasks.size();) {
        const auto start = std::chrono::steady_clock::now();
        while (next < tasks.size() && std::chrono::steady_clock::now() - start < kShareOfFrame) {
            const Task& task = tasks[next++];
            Window* window = Window::Current();
            if (!window || !task.node) continue;
            if (!task.isTemplate) {
                window->Prepare(*task.node);
            } else if (task.parent) {
                window->Prepare(*task.node, *task.parent);
            }
        }
        co_await NextFrame{};
    }
    // A hit's feathers are the fighter's own, put into the burst as it flies.
    if (!arena) co_return;
    for (const auto& fighter : arena->GetComponentsInChildren<CustomGameUnitView>()) {
        Window* window = Window::Current();
        const Ref<Node> burst = window ? fighter->MakeFeatherBurst() : nullptr;
        if (!burst) continue;
        window->Prepare(*burst);
        burst->Destroy();
    }
}

}  // namespace

void FightPreparation::Start(Component& owner, const Ref<Node>& arena, const std::vector<Ref<Node>>& screens) {
    if (Window::Current()) owner.StartRoutine(PrepareEach(arena, screens));
}

}  // namespace gf
