/*
 * Steps through a list of sprites on a timer. Play selects the list, Update turns elapsed time
 * into frame steps, and PlayFrame passes the sprite to the subclass through ShowSprite. Subclasses
 * also hook into starting and stopping (OnPlayingChanged) and into the wait between frames
 * (OnStep). A null curSprites means that nothing is playing.
 */
#include "framework/animation/FrameAnimation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"

namespace gf {

void FrameAnimation::AnimationInfo::Describe(Fields& fields) {
    GF_FIELDS(fields, name, sprites);
}

void FrameAnimation::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, timeSclae, animations, loop, autoDestroy, defaultName, intervalTime);
}

void FrameAnimation::Awake() {
    // Play wakes a sleeping node, and then its sequence holds over the default.
    if (defaultName.empty() || IsPlaying()) return;
    if (!GetAnimation(defaultName)) {
        Log::Warn("FrameAnimationComponent dault animtion not find");
        return;
    }
    Play(defaultName, loop);
    // Play shows nothing itself and the first step already goes on to index 1, so frame 0 is put
    // up here.
    PlayFrame(0);
}

const FrameAnimation::AnimationInfo* FrameAnimation::GetAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &AnimationInfo::name);
    return found == animations.end() ? nullptr : &*found;
}

void FrameAnimation::Play(std::string_view animationName, bool looping) {
    curIndex = 0;
    const AnimationInfo* animation = GetAnimation(animationName);
    if (!animation) {
        Log::Error("animation not find");
        return;
    }
    // Points into `animations`, which must not change while a sequence plays. It is set before
    // OnPlayingChanged, which may activate the node and run Awake: Awake then finds IsPlaying()
    // true and keeps off.
    curSprites = &animation->sprites;
    loop = looping;
    OnPlayingChanged(true);
}

void FrameAnimation::PlayFrame(int index) {
    if (!curSprites) return;
    if (index < 0 || index >= std::ssize(*curSprites)) {
        Log::Warn("帧数超过最大帧数");
        return;
    }
    curIndex = index;
    ShowSprite((*curSprites)[index]);
}

void FrameAnimation::Stop() {
    curSprites = nullptr;
    OnPlayingChanged(false);
    if (autoDestroy) GetNode().Destroy();
}

void FrameAnimation::StopAndSetFrame(int index) {
    // Must come before Stop, which clears curSprites and would turn PlayFrame into a no-op.
    PlayFrame(index);
    Stop();
}

void FrameAnimation::Update() {
    const float step = intervalTime / timeSclae;
    // A step of 0 would never use up curTime, and the loop below would not end.
    if (!curSprites || curSprites->size() <= 1 || step <= 0) return;
    curTime += Time::Delta();
    // Catches up after a long frame: with a step of 0.1 and curTime at 0.25, two frames pass and
    // 0.05 is kept. curSprites is tested again because Stop clears it inside the loop.
    while (curSprites && curTime >= step) {
        const int next = (curIndex + 1) % static_cast<int>(curSprites->size());
        curTime -= step + OnStep(next == 0 && loop);
        PlayFrame(next);
        if (next == 0 && !loop) Stop();
    }
}

void SpriteFrameAnimationComponent::ShowSprite(Sprite sprite) {
    GetComponent<Image>()->SetSprite(sprite);
}

void FrameAnimationComponent::Describe(Fields& fields) {
    FrameAnimation::Describe(fields);
    GF_FIELDS(fields, intervalLoopTime);
}

void FrameAnimationComponent::ShowSprite(Sprite sprite) {
    GetComponent<Image>()->SetOverrideSprite(sprite);
}

float FrameAnimationComponent::OnStep(bool beginsNewPass) {
    // The step that wraps to frame 0 hides the image and adds the pause: by default frame 0 stays
    // transparent for 0.1 + 1 = 1.1 seconds, and the step to frame 1 makes the image opaque again.
    GetComponent<Image>()->SetColor(kWhite.WithAlpha(beginsNewPass ? 0 : 1));
    return beginsNewPass ? intervalLoopTime : 0;
}

}  // namespace gf
