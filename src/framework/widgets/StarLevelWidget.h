#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace gf {

// A row of stars of which the first few are shown.
class StarLevelWidget : public Component {
public:
    void Describe(Fields& fields) override;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void InitItem(int starLevel);

private:
    std::vector<Ref<Node>> mStars;
};

}  // namespace gf
