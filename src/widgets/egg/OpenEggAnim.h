#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

namespace gf {

class AnimatorHelper;
class Image;

// The burst of light from an opening egg. Its colour tells the quality of the rooster inside.
class OpenEggAnim : public Component {
public:
    void Describe(Fields& fields) override;

    void InitItem(int quality, std::function<void()> callBack);

private:
    Ref<Image> mLight1, mLight2;
    std::vector<Sprite> mLight1Sprites, mLight2Sprites;  // From the plainest quality to the best.
    Ref<AnimatorHelper> mAnimatorHelper;
};

}  // namespace gf
