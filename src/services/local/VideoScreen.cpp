/*
 * Plays a fixed-length clip on its own screen and reports once how it ended. Play creates the
 * screen from a template and hands it the callback, Awake starts the tweens, and Update counts
 * real time until mSeconds is reached. Both that and Skip lead to End, which calls back first and
 * removes the node later.
 */
#include "services/local/VideoScreen.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "services/local/Later.h"

namespace gf {

void VideoScreen::Play(std::function<void(bool)> ended) {
    const Ref<Node> screen = Instantiate(Assets::LoadTemplate("Services/VideoScreen"));
    screen->GetComponent<VideoScreen>()->mEnded = std::move(ended);
}

void VideoScreen::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mSeconds, mTips, mRays, mEgg, mRooster, mTip, mCountdown, mProgress);
    GF_HANDLER(fields, Skip);
}

void VideoScreen::Awake() {
    GetNode().KeepAcrossScenes();
    Input::SwallowKeysWhileAlive(*this);
    mTip->SetText(mTips.at(Random::Cosmetic().Range(0, static_cast<int>(mTips.size()))));
    PlayHatching();
}

void VideoScreen::PlayHatching() {
    Tween show = Tween::Sequence(this).SetRealTime();
    // Seven turns of 0.17 s, about 1.2 s in all, each wider than the last pair until the egg comes
    // to rest at 0.
    for (float tilt : {10.0f, -10.0f, 16.0f, -16.0f, 22.0f, -22.0f, 0.0f})
        show.Append(Tween::Rotate(mEgg, tilt, 0.17f));
    show.Append(Tween::Scale(mEgg, 0.0f, 0.2f).SetEase(Ease::InBack));
    show.Append(Tween::Scale(mRooster, 1.0f, 0.4f).SetEase(Ease::OutBack));
    show.Append(Tween::LocalMoveY(mRooster, 70, 0.25f).SetRelative().SetLoops(4, LoopType::Yoyo));
    Tween::Rotate(mRays, -90, mSeconds).SetEase(Ease::Linear).SetRealTime();
}

void VideoScreen::Update() {
    GetNode().MoveToFront();  // Also of a scene that finishes loading meanwhile.
    mElapsed += Time::RealDelta();
    // Tested before the division below, so an mSeconds of 0 ends the clip at once and never
    // divides by zero.
    if (mElapsed >= mSeconds) return End(true);
    mProgress->SetFillAmount(mElapsed / mSeconds);
    // Rounded up: 4.2 s left reads as 5, and the last second as 1.
    mCountdown->SetText(fmt::format("{:.0f} 秒后获得奖励", std::ceil(mSeconds - mElapsed)));
}

void VideoScreen::Skip() {
    AudioManager::PlayDefaultClickSound();
    End(false);
}

void VideoScreen::End(bool watched) {
    // The callback is taken out before it is called, because Update or a tap can reach End again
    // before the node is gone; the second call then finds it empty.
    if (const auto ended = std::exchange(mEnded, nullptr)) ended(watched);
    // Stays up until the events of the end have been raised: a tap in between could replace the reward.
    Later(WhileAlive(this, [this] { GetNode().Destroy(); }));
}

}  // namespace gf
