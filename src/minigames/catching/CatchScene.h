#pragma once

#include "engine/scene/Component.h"
#include "framework/overlays/TransitionScene.h"

namespace gf {

// The egg hill: a menu (CatchMainUI) and the field (CatchDialog) on which eggs are shot down.
class CatchScene : public Component {
protected:
    void Start() override { TransitionScene::Instance->DoFadeOut(); }
};

}  // namespace gf
