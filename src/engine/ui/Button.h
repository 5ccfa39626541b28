#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace gf {

// Layout field: click.
class Button : public Control {
public:
    void Describe(Fields& fields) override;

    Event& Clicked() { return mClicked; }

private:
    void OnClick() override { mClicked.Raise(); }

    Event mClicked;
};

}  // namespace gf
