#pragma once

#include "engine/scene/Node.h"

namespace gf {

// Raises a tab's tag while the toggle on its node is on.
class CollectionsTag : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    Ref<Node> TagImage;
    Vec3 Offset{0, 15, 0};
    Vec3 PointOriginal, RightNow;  // At rest, and raised.
};

}  // namespace gf
