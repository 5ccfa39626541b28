/*
 * Sets a 60 fps target, single touch and a device kept awake, silences the log outside developer
 * builds, and keeps its node across scenes.
 */
#include "framework/core/InitializerComponent.h"

#include "engine/Engine.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

namespace gf {

void InitializerComponent::Start() {
    Engine::SetTargetFrameRate(60);
    Input::SetMultiTouch(false);
    Platform::SetKeepAwake(true);
    if (!BuildInfo::IsDeveloperBuild()) Log::SetEnabled(false);
    GetNode().KeepAcrossScenes();
}

}  // namespace gf
