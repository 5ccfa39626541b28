#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

namespace gf {

// Shows the state of the toggle on its node in the image of the first child. On a node tagged "Skill", "Obtain" or
// "Attribute", the third child is a detail that shows only while the toggle is on.
class ToggleTrigger : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    Sprite sprite_bian;  // While on.
    Sprite sprite_yuan;  // While off: the image's own.
};

}  // namespace gf
