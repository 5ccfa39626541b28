#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "playtest/Driver.h"
#include "tables/GameEnums.h"

namespace gf {

// The player of a journey. On top of the driver's bare hand it waves uninvited pop-ups away, gives way to the tutorial
// and finds the way home from any screen, so that an errand need only say what it taps when nothing gets in between.
class Visitor {
public:
    using Errand = void (*)(Visitor&);

    // What the errands tell each other and the report.
    struct Diary {
        struct Matches {
            int played = 0, won = 0;
        };

        std::set<OpenModuleType> usedModules;
        int fights = 0, losses = 0;
        // Arena matches by the tier that they were fought at.
        std::map<int, Matches> matchesByTier;
        // These three count from the start of the visit.
        int lossesThisVisit = 0, catchesThisVisit = 0, matchesThisVisit = 0;
        // How often the errands have done what a task of that type asks, whatever its condition.
        std::map<TaskType, int> deeds;
    };

    Visitor(Driver& driver, int goal) : mDriver(driver), mGoal(goal) {}

    Driver& Hand() { return mDriver; }
    // The key of the last stage to win.
    int Goal() const { return mGoal; }
    // The key of the last stage to fight: past the goal, when a lesson that the goal opened comes only in a fight.
    int LastFight() const { return std::max(mGoal, mExtraFight); }
    void AllowFight(int stage) { mExtraFight = stage; }

    // Runs the errand from the village and returns there. A lesson leaves the player anywhere, so an errand that one
    // interrupts begins anew: it must decide from the player state what is still to do.
    void Run(Errand errand);
    void GoHome();

    static bool Sees(std::string_view selector);
    // Throws when the target stays out of reach, or the condition does not come to hold.
    void Tap(std::string_view selector);
    void Await(const std::function<bool()>& condition, std::string_view what, float seconds = kPatience);
    void Await(std::string_view selector, float seconds = kPatience);
    // Taps a building and waits for its scene.
    void Enter(std::string_view building, std::string_view scene);
    // Taps the rooster's card in that dialog's list, scrolling to it.
    void TapCard(std::string_view dialog, int64_t cockUID);
    // Chooses the rooster in the picker that is opening.
    void Pick(int64_t cockUID, std::string_view confirmButton);
    // Follows any lesson that is due, and if there was one, has the errand begin anew.
    void YieldToTutorial();
    // Does `step` for as long as `isDue` holds. Each step must change `progress`: a step that leaves it as it was has
    // been refused or has gone wrong, and the journey fails at once, where it would try again for ever. It says that
    // the `deed` did not move `measure` on, and what the game said.
    void Repeat(std::string_view deed, std::string_view measure, const std::function<bool()>& isDue,
                const std::function<int64_t()>& progress, const std::function<void()>& step);
    // The toasts on screen and the dialogs open, for a failure to quote.
    static std::string WhatTheGameSays();

    Diary diary;

private:
    static constexpr float kPatience = 15;

    bool FollowTutorial();
    void TakeFreeCatches();
    bool DismissPopUp();
    void StepTowardsHome();
    // Taps the first of them that can be reached at this moment.
    bool TapAny(std::initializer_list<std::string_view> selectors);

    Driver& mDriver;
    int mGoal, mExtraFight = 0;
};

}  // namespace gf
