#pragma once

#include "engine/scene/Node.h"

namespace gf {

class Text;

// A bar whose width follows a progress, with an optional percent text.
class ProgressBarComponent : public Component {
public:
    void Describe(Fields& fields) override;

    // From 0 to 1.
    void SetProgress(float progress);

private:
    Ref<Node> progressBar;
    float progressBarWidth = 0;  // When full.
    Ref<Text> percentText;
};

}  // namespace gf
