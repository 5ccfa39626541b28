#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

namespace gf {

// A flip book: named sequences of sprites, shown one after another in the image on its node. A sequence that does not
// loop ends on its first frame.
class FrameAnimation : public Component {
public:
    struct AnimationInfo {
        void Describe(Fields& fields);

        std::string name;
        std::vector<Sprite> sprites;
    };

    void Describe(Fields& fields) override;

    // The picture changes at the next frame step.
    void Play(std::string_view animationName, bool looping);
    void PlayFrame(int index);
    void Stop();
    bool IsPlaying() const { return curSprites != nullptr; }
    const AnimationInfo* GetAnimation(std::string_view name) const;

    float timeSclae = 1;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void StopAndSetFrame(int index);

protected:
    void Awake() override;
    void Update() override;

    virtual void ShowSprite(Sprite sprite) = 0;
    virtual void OnPlayingChanged(bool /*playing*/) {}
    // Before each step to the next frame; answers the seconds to wait on top of the usual interval.
    virtual float OnStep(bool /*beginsNewPass*/) { return 0; }

private:
    std::vector<AnimationInfo> animations;
    std::string defaultName;  // Played on waking.
    bool loop = true;
    bool autoDestroy = false;  // The node, when the animation stops.
    float intervalTime = 0.1f;

    const std::vector<Sprite>* curSprites = nullptr;
    float curTime = 0;
    int curIndex = 0;
};

// For the world: the node is active exactly while a sequence plays.
class SpriteFrameAnimationComponent : public FrameAnimation {
public:
    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void SetEffectScale(Vec3 scale) { GetNode().SetLocalScale(scale); }

private:
    void ShowSprite(Sprite sprite) override;
    void OnPlayingChanged(bool playing) override { SetActive(playing); }
};

// For the interface: the image is invisible for a while between two passes.
class FrameAnimationComponent : public FrameAnimation {
public:
    void Describe(Fields& fields) override;

private:
    void ShowSprite(Sprite sprite) override;
    float OnStep(bool beginsNewPass) override;

    float intervalLoopTime = 1;
};

}  // namespace gf
