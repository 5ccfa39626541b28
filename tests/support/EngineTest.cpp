/*
 * Brackets each test with a fresh engine and a captured log, and moves the game on by whole
 * frames. Waits are counted in frames, so a condition that never holds ends in a failure message.
 * Gestures go through the input queue, one event to a frame. The log sink gathers faults as they
 * come, and the destructor reports those that the test did not take.
 */
#include "support/EngineTest.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace gf {

EngineTest::EngineTest() {
    Engine::Init();
    Random::SeedAll(1);
    Log::SetSink([this](Log::Level level, std::string_view text) {
        mLog.emplace_back(text);
        if (level == Log::Level::Fault) mFaults.emplace_back(text);
    });
}

EngineTest::~EngineTest() {
    // Reset comes first, while the sink is still set, so that faults raised on teardown are caught
    // too. The sink holds `this` and has to be gone before the object is.
    Engine::Reset();
    Assets::RestoreTexts();
    Time::SetWallClock({});
    Log::SetSink({});
    for (const std::string& fault : mFaults) ADD_FAILURE() << "fault: " << fault;
}

Ref<Node> EngineTest::Build(std::string xml, Node* parent) {
    // Gives each layout a path of its own, so no two of them share an asset.
    static int count = 0;
    const std::string path = "Test/Layout" + std::to_string(++count);
    Assets::AddText(AssetKind::Xml, path, std::move(xml));
    return Instantiate(Assets::LoadTemplate(path), parent);
}

void EngineTest::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Engine::Step();
}

void EngineTest::StepSeconds(float seconds) {
    // Rounds, as a quotient that comes out at 59.99 would otherwise lose a frame.
    StepFrames(static_cast<int>(std::lround(seconds / Engine::kFrameTime)));
}

namespace {

::testing::AssertionResult Unfinished(const std::string& within, const std::function<std::string()>& shows) {
    ::testing::AssertionResult failure = ::testing::AssertionFailure() << "it did not come to hold within " << within;
    if (shows) failure << "; then " << shows();
    return failure;
}

}  // namespace

::testing::AssertionResult EngineTest::RepeatUntil(const std::function<bool()>& isDone, int limit,
                                                   const std::function<void()>& step,
                                                   const std::function<std::string()>& shows) {
    // The condition is asked before each step and once more after the last, so a limit of 0 still
    // checks it once.
    for (int times = 0; !isDone(); ++times) {
        if (times == limit) return Unfinished(fmt::format("{} steps", limit), shows);
        step();
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult EngineTest::StepUntil(const std::function<bool()>& isDone, float seconds,
                                                 const std::function<std::string()>& shows) {
    const int frames = static_cast<int>(std::lround(seconds / Engine::kFrameTime));
    // Leaves `shows` out here, so it runs once, for the message in seconds below.
    if (RepeatUntil(isDone, frames, [] { StepFrames(); })) return ::testing::AssertionSuccess();
    return Unfinished(fmt::format("{} s", seconds), shows);
}

void EngineTest::Tap(Vec2 screenPoint) {
    // With 0 frames there is no move and no division by `frames`: just down and up, in two frames.
    Drag(screenPoint, screenPoint, 0);
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
    Input::PushPointerDown(from);
    Engine::Step();
    for (int i = 1; i <= frames; ++i) {
        Input::PushPointerMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Engine::Step();
    }
    Input::PushPointerUp(to);
    Engine::Step();
}

bool EngineTest::Logged(std::string_view fragment) const {
    return std::ranges::any_of(mLog, [fragment](const std::string& line) { return line.find(fragment) != line.npos; });
}

}  // namespace gf
