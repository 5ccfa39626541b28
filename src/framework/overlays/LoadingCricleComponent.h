#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"

namespace gf {

// The busy spinner. Shown through DialogManager::AddLoadingCricle.
class LoadingCricleComponent : public Component {
public:
    static inline Ref<LoadingCricleComponent> gManager;

    void Describe(Fields& fields) override;

    // A request during another neither restarts nor shortens its delay.
    void AddLoadingCricle(float delay);
    void RemoveLoadingCricle();

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    static Ref<LoadingCricleComponent> GetInstance() { return gManager; }

protected:
    void Awake() override { gManager = this; }

private:
    void Show();

    Ref<Node> cricle;    // Turns. Its parent holds all that is seen.
    Ref<Node> rootNode;  // Blocks the pointer from the moment of the request.
    RoutineId mPendingShow = 0;
    Tween mTurning;
};

}  // namespace gf
