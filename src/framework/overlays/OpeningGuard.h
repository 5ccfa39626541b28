#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace gf {

class DialogActionComponent;

// A tap is for the screen the player saw. While a scene, a dialog or the pop-up is opening, a tap meant for what
// was there before would land on it, so the pointer is held off until the opening has ended.
//
// A dialog that the game opens by itself, and not at a tap, comes while the player may still be tapping at the screen
// before it: a double tap on a button that loads the village reaches the gift box that opens there. Such a dialog
// takes no tap until it is fully shown and has stood for kSeconds.
class OpeningGuard : public Component {
public:
    // How long a new screen takes no tap: as long as a dialog takes to open.
    static constexpr float kSeconds = 0.3f;

    static inline Ref<OpeningGuard> gManager;

    void Describe(Fields& fields) override;

    // Holds the pointer off for kSeconds from now, or longer where an earlier opening still runs.
    static void Hold();
    // The same for a dialog with that opening, or with none; one that opens by itself is held off for longer.
    static void Hold(const DialogActionComponent* opening);
    bool IsHolding() const;

protected:
    void Awake() override { gManager = this; }
    void Update() override;

private:
    // Catches the pointer in front of everything while active.
    Ref<Node> mBlocker;
    double mUntil = 0;
    struct Awaited {
        Ref<const DialogActionComponent> opening;
        double since = 0;
    };
    // The openings of dialogs that came by themselves, until they have ended.
    std::vector<Awaited> mAwaited;
};

}  // namespace gf
