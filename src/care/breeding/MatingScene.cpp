/*
 * Has the transition overlay fade out once the scene starts.
 */
#include "care/breeding/MatingScene.h"

#include "framework/overlays/TransitionScene.h"

namespace gf {

void MatingScene::Start() {
    TransitionScene::Instance->DoFadeOut();
}

}  // namespace gf
