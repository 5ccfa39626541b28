#pragma once

#include <functional>
#include <string>

namespace gf {

class Driver;

// Does what the tutorial shows, by pointer alone: taps where its hand taps, drags where it drags, and taps its words
// away.
namespace TutorialHand {

// Called with a step's id once the step is showing and takes input, before the hand obeys it.
using StepObserver = std::function<void(const std::string& guideID)>;

// Whether a step is current, or a group is between two of its steps.
bool IsLeading();
// Waits for the next step and obeys it. Throws when none comes, or when obeying does not end it.
void FollowStep(Driver& driver, const StepObserver& observer = {});
// Follows steps for as long as `goesOn` holds. Throws when the tutorial goes round, showing more steps than it has.
void FollowWhile(Driver& driver, const std::function<bool()>& goesOn, const StepObserver& observer = {});
// Follows steps until the group that is leading, or else the next one to begin, has ended. Answers that group.
int FollowGroup(Driver& driver, const StepObserver& observer = {});

}  // namespace TutorialHand
}  // namespace gf
