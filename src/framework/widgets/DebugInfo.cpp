/*
 * Schedules, in developer builds alone, a display of the rate taken from a single frame delta, not
 * an average: 0.03 shows 33.
 */
#include "framework/widgets/DebugInfo.h"

#include "engine/core/BuildInfo.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"

namespace gf {

void DebugInfo::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    GF_FIELDS(fields, mFPS);
}

void DebugInfo::Start() {
    if (BuildInfo::IsDeveloperBuild())
        StartScheduler([this] { mFPS->SetText(static_cast<int>(1 / Time::Delta())); }, 0.5f, -1);
}

}  // namespace gf
