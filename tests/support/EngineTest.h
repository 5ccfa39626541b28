#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace gf {

// A fresh engine without a window, seeded and with its log captured. A fault that the test does not take fails it.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // Builds a layout from its text and wakes it.
    static Ref<Node> Build(std::string xml, Node* parent = nullptr);

    static void StepFrames(int frames = 1);
    static void StepSeconds(float seconds);
    // A loop that waits on the game goes through one of these, so that a fault fails the test instead of hanging it.
    // Does `step` until `isDone` holds, at most `limit` times, and answers whether it came to hold; where it did not,
    // with what `shows` describes of the state it stopped in.
    static ::testing::AssertionResult RepeatUntil(const std::function<bool()>& isDone, int limit,
                                                  const std::function<void()>& step,
                                                  const std::function<std::string()>& shows = {});
    // Steps frames until the condition holds, for so many seconds of game time at most.
    static ::testing::AssertionResult StepUntil(const std::function<bool()>& isDone, float seconds = 10,
                                                const std::function<std::string()>& shows = {});
    // Through the real pointer path, a frame for each event.
    static void Tap(Vec2 screenPoint);
    static void Tap(const Node& node) { Tap(node.ScreenRect().Center()); }
    static void Drag(Vec2 from, Vec2 to, int frames = 10);

    bool Logged(std::string_view fragment) const;
    std::vector<std::string> TakeFaults() { return std::exchange(mFaults, {}); }

private:
    std::vector<std::string> mLog, mFaults;
};

}  // namespace gf
