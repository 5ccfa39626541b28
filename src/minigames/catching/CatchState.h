#pragma once

#include "model/records/ModelEnums.h"
#include "model/rules/CatchRules.h"

// What all the parts of the catching game agree on.
namespace gf::Catching {

// A wild hunt ends with its third catch.
inline constexpr int kCatchesPerHunt = 3;

inline constexpr const char* kRosterFullTip = "鸡圈空位不足，出售几只再来吧~";

// The rule book reports the steps 0 (entered) and 2 (caught).
enum class AnalyticsStep { Shot = 1, HitNothing = 3, LeftForbiddenArea = 4 };
void Report(AnalyticsStep step);

CatchProgressType Progress();
void SetProgress(CatchProgressType progress);
// These two also stop the carriers and let them go on.
void PauseField();
void ResumeField();

// Closes every dialog and changes the scene.
void LeaveFor(const char* scene);

// The place of the present weather in a list with one entry for each kind.
int WeatherIndex();

}  // namespace gf::Catching
