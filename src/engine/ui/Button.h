#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace gf {

// Layout field: click.
class Button : public Control {
public:
    void Describe(Fields& fields) override;

    Event& Clicked() { return mClicked; }

    // Of all buttons, for a tool that checks what each click does.
    static int64_t ClickCount() { return sClickCount; }
    static Ref<Button> LastClicked() { return sLastClicked; }
    // Whether the last click called a quiet handler, one that need not be heard (see Fields::Sound).
    static bool LastClickWasQuiet() { return sLastClickWasQuiet; }

private:
    void OnClick() override;

    Event mClicked;
    static inline int64_t sClickCount = 0;
    static inline Ref<Button> sLastClicked;
    static inline bool sLastClickWasQuiet = false;
};

}  // namespace gf
