#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Game.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Node.h"
#include "playtest/Tool.h"

namespace gf {

// Runs the real game on a simulated clock and in a temporary data folder, and acts on it as a player's hand would.
// Whatever goes wrong throws PlaytestFailure.
class Driver {
public:
    // Of the window that pictures are taken in, unless a command's --window chooses another.
    static constexpr const char* kWindowSize = "540x960";

    explicit Driver(const ToolArguments& arguments);
    ~Driver();

    // Life.

    // May be changed until the game has started.
    Game::Options& Options() { return mOptions; }
    // Starts the game and asks for its first scene, without stepping it.
    void Start();
    // Starts it with no scene at all.
    void StartEmpty();
    // Starts it and waits for the enter button.
    void Launch();
    // Quits, or dies without saving, and runs the same command line again in a new process, on the same save.
    // Only the clock and Memory() come along.
    [[noreturn]] void Restart(bool killed = false);
    bool WasRestarted() const { return !mArguments.resumeFolder.empty(); }
    std::map<std::string, int64_t>& Memory() { return mMemory; }

    // Time.

    void Step(int frames = 1);
    void Wait(float seconds);
    // Answers whether the condition came to hold in time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);
    // As if the player had been away for so long.
    void Skip(int64_t seconds);
    void LoadScene(const std::string& name);
    // Called after every frame, with the real milliseconds that the game took over it and this thread's processor time.
    void SetFrameObserver(std::function<void(double, double)> observer) { mFrameObserver = std::move(observer); }

    // The hand.

    // A point where a press would land on the node, if there is one.
    static std::optional<Vec2> ReachablePoint(const Node& node);
    // Waits until a match stands still and can be reached, scrolling to it if need be.
    std::optional<Vec2> TryReach(std::string_view selector, float seconds);
    Vec2 Reach(std::string_view selector);
    void Tap(std::string_view selector) { TapAt(Reach(selector)); }
    void TapAt(Vec2 point);
    void Press(Vec2 point);
    // In a straight line, over that many frames.
    void MoveTo(Vec2 point, int frames = 8);
    void Release();
    Vec2 PointerPosition() const { return mPointer; }
    void Wheel(Vec2 point, float notches);
    void HoldKey(Key key, float seconds);
    // Waits for the rewarded video and then for its end.
    void WatchVideo();

    // Looking.

    // Opened off screen on first use, in the size of the option "window" where the command has one.
    Window& GetWindow();
    bool HasLogged(std::string_view fragment) const;
    // Faults are then printed and counted instead of thrown.
    void TolerateFaults() { mToleratesFaults = true; }
    int FaultCount() const { return mFaultCount; }

private:
    void OnLog(bool isFault, std::string_view text);
    void ScrollTowards(const Node& node);
    std::string MemoryFile() const;

    ToolArguments mArguments;
    Game::Options mOptions;
    std::map<std::string, int64_t> mMemory;
    std::unique_ptr<Window> mWindow;
    std::function<void(double, double)> mFrameObserver;
    std::deque<std::string> mRecentLog;
    std::string mFault;
    Vec2 mPointer;
    int mFaultCount = 0;
    bool mStarted = false, mToleratesFaults = false;
};

}  // namespace gf
