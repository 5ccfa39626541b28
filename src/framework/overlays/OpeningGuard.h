#pragma once

#include "engine/scene/Node.h"

namespace gf {

// A tap is for the screen the player saw. While a scene, a dialog or the pop-up is opening, a tap meant for what
// was there before would land on it, so the pointer is held off until the opening has ended.
class OpeningGuard : public Component {
public:
    // How long a new screen takes no tap: as long as a dialog takes to open.
    static constexpr float kSeconds = 0.3f;

    static inline Ref<OpeningGuard> gManager;

    void Describe(Fields& fields) override;

    // Holds the pointer off for kSeconds from now, or longer where an earlier opening still runs.
    static void Hold();
    bool IsHolding() const;

protected:
    void Awake() override { gManager = this; }
    void Update() override;

private:
    // Catches the pointer in front of everything while active.
    Ref<Node> mBlocker;
    double mUntil = 0;
};

}  // namespace gf
