#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace gf {

class AnimatorHelper;
class Image;
class OpenEggAnim;

// An egg that rocks, cracks and bursts into light, in about two seconds. Template: Widgets/CatchEggAnim.
class CatchEggAnim : public Component {
public:
    void Describe(Fields& fields) override;

    // Shows the egg "EggIcon/egg_<eggID>" and opens it in the light of `quality`. At the end the whole animation
    // hides and `callBack` runs.
    void InitItem(int eggID, int quality, std::function<void()> callBack);

private:
    void PlayCatchEgg();
    void PlayOpenEgg();
    void HideEggIcon();

    Ref<Image> mEggIcon;
    Ref<Image> mCricle;
    Ref<AnimatorHelper> mCatchAnimatorHelper;
    Ref<OpenEggAnim> mOpenEggAnim;

    int mQuality = 0;
    std::function<void()> mCallBack;
};

}  // namespace gf
