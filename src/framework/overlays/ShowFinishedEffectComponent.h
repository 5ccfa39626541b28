#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace gf {

class Animator;
class Text;

// The banner that announces a finished task of the main quest.
class ShowFinishedEffectComponent : public Component {
public:
    static inline Ref<ShowFinishedEffectComponent> Instance;

    void Describe(Fields& fields) override;

    // A quest can finish in any scene; where there is no banner this does nothing.
    static void ShowEffect(const std::string& text);

protected:
    void Awake() override { Instance = this; }

private:
    Ref<Animator> mEffectAnim;
    Ref<Text> mText;
};

}  // namespace gf
