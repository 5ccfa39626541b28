/*
 * Runs the game for a playtest script: it steps frames under a clock of its own, finds nodes by
 * selector and sends the input a player would. Input calls queue an event and then step, so the
 * game has handled it when they return. Log lines arrive through a sink, and a fault found there
 * is thrown from the next Step unless faults are tolerated. A restart replaces the process and
 * carries the clock and other remembered values over in a file in the data folder.
 */
#include "playtest/Driver.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "playtest/Selector.h"
#include "playtest/bench/Measure.h"

namespace gf {
namespace {

// A Monday, 10:00 in the game's time zone.
constexpr int64_t kFirstMicrosecond = 1'772'416'800'000'000;
constexpr int64_t kMicrosecondsPerFrame = 16'667;
constexpr size_t kLinesRemembered = 2000;

// The game shrugs these off, as it should in a player's hands; here they mean that something was not shipped.
constexpr std::string_view kMissingAssetLines[] = {
    "未找到图片:", "invail dialog res:", "not find dialog script:", "Clip not found:"};

// What the game takes for the time of day. It moves with the frames and with Skip and not with
// real time, so a run does not depend on the speed of the machine.
std::atomic<int64_t> gMicroseconds = kFirstMicrosecond;

std::string MakeTemporaryFolder() {
    std::string folder = std::filesystem::temp_directory_path() / "goldfeather-playtest-XXXXXX";
    // mkdtemp replaces the X's in the string itself, which is why the path is copied into a string
    // that can be written to.
    if (!mkdtemp(folder.data())) throw PlaytestFailure("cannot make a folder for the save");
    return folder;
}

int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / Engine::kFrameTime));
}

// "540x960" as a width and a height in pixels.
Window::Options OffscreenWindow(const std::string& size) {
    Window::Options options{.offscreen = true};
    char separator = 0;
    std::istringstream words(size);
    // The end must be reached right after the height, so "540x960p" is refused just as "540" and
    // "0x960" are.
    if (!(words >> options.width >> separator >> options.height) || separator != 'x' || !words.eof() ||
        options.width < 1 || options.height < 1) {
        throw PlaytestFailure(fmt::format("a window's size is WIDTHxHEIGHT, not \"{}\"", size));
    }
    return options;
}

// A node outside any control counts as taking input; inside one, the control decides.
bool TakesInput(const Node& node) {
    const Control* control = node.GetComponentInParent<Control>();
    return !control || control->IsInteractable();
}

}  // namespace

Driver::Driver(const ToolArguments& arguments) : mArguments(arguments) {
    mOptions.dataFolder = WasRestarted() ? arguments.resumeFolder : arguments.dataFolder;
    if (mOptions.dataFolder.empty()) mOptions.dataFolder = MakeTemporaryFolder();
    std::ifstream memory(MemoryFile());
    // On a first start there is no file and the loop does nothing. Names that are missing then
    // read as 0, as "restarts" does below.
    for (std::string name; memory >> std::quoted(name);) memory >> mMemory[name];
    if (WasRestarted()) gMicroseconds = mMemory["clock"];
    // The count of restarts goes into the upper half, so each process draws other random numbers
    // and yet a whole run can be repeated. A seed of 5 after two restarts becomes 5 + 2 * 2^32.
    mOptions.seed = arguments.seed + (static_cast<uint64_t>(mMemory["restarts"]) << 32);
    Time::SetWallClock([] { return gMicroseconds / 1000; });
    Log::SetSink([this](Log::Level level, std::string_view text) { OnLog(level == Log::Level::Fault, text); });
}

// The game stops while the sink is still set, so its last messages are heard; the sink then goes
// because it points to this object. A folder made here is deleted whole, but of a folder that the
// user named only the memory file is removed.
Driver::~Driver() {
    if (mStarted) Game::Stop();
    Log::SetSink({});
    std::error_code ignored;
    std::filesystem::remove_all(mArguments.dataFolder.empty() ? mOptions.dataFolder : MemoryFile(), ignored);
}

std::string Driver::MemoryFile() const {
    return mOptions.dataFolder + "/playtest-memory.txt";
}

// Keeps the first fault, since later ones often follow from it, and does not throw, because the
// game is in the middle of its own code here. Step and Restart throw it.
void Driver::OnLog(bool isFault, std::string_view text) {
    isFault |=
        std::ranges::any_of(kMissingAssetLines, [text](std::string_view line) { return text.starts_with(line); });
    if (mArguments.log || isFault) fmt::print("{}: {}\n", isFault ? "fault" : "log", text);
    if (isFault && mFault.empty()) mFault = text;
    mFaultCount += isFault;
    mRecentLog.emplace_back(text);
    if (mRecentLog.size() > kLinesRemembered) mRecentLog.pop_front();
}

void Driver::Start() {
    if (!std::exchange(mStarted, true)) Game::Start(mOptions);
}

// Has an effect only before the first start, as later calls to Start do nothing.
void Driver::StartEmpty() {
    mOptions.firstScene.clear();
    Start();
}

void Driver::Launch() {
    Start();
    Reach("@enterGame");
}

// A killed game gets no Stop, so whatever it would save on leaving is lost, as in a real kill. On
// success this never returns and no destructor runs, so the file is closed and the output flushed
// by hand first.
void Driver::Restart(bool killed) {
    if (!killed) Game::Stop();
    if (!mFault.empty() && !mToleratesFaults) throw PlaytestFailure(mFault);
    mMemory["clock"] = gMicroseconds;
    ++mMemory["restarts"];
    std::ofstream memory(MemoryFile());
    for (const auto& [name, value] : mMemory) memory << std::quoted(name) << ' ' << value << '\n';
    memory.close();
    std::fflush(stdout);

    std::vector<std::string> words = mArguments.commandLine;
    // Added once; after that the command line already carries it.
    if (!WasRestarted()) words.insert(words.end(), {"--resume", mOptions.dataFolder});
    const std::vector<char*> pointers = ArgumentVector(words);
    // The store's lock must not pass to the new process.
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    execv("/proc/self/exe", pointers.data());
    // Reached only if execv failed, since on success the new program has taken over.
    throw PlaytestFailure("cannot start the tool again");
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so the frame already sees its new time.
        gMicroseconds += kMicrosecondsPerFrame;
        const double processorStart = ThreadMs();
        const double milliseconds = TimeMs([] { Engine::Step(); });
        const double processorMs = ThreadMs() - processorStart;
        if (!mFault.empty() && !mToleratesFaults) throw PlaytestFailure(mFault);
        if (mFrameObserver) mFrameObserver(milliseconds, processorMs);
    }
}

void Driver::Wait(float seconds) {
    Step(FramesIn(seconds));
}

// Checks before the first frame and again after the last: with two frames allowed there are three
// checks, and with none there is still one.
bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Skip(int64_t seconds) {
    gMicroseconds += seconds * 1'000'000;
    // The game notices at its next one-second tick.
    Wait(1.1f);
}

void Driver::LoadScene(const std::string& name) {
    Scenes::Load(name);
    Step(2);
}

// Looks for a point where a press would really arrive: first the centre, then points nearer the
// edges, for a node that is partly covered. What lies in front there must be the node's catcher or
// something inside the node, and must take input. Answers nothing if all nine points fail.
std::optional<Vec2> Driver::ReachablePoint(const Node& node) {
    // A label is pressed through the button that it lies on.
    const Node* catcher = &node;
    while (catcher && !catcher->CatchesPointer()) catcher = catcher->Parent();
    const Rect rect = node.ScreenRect();
    for (const float y : {0.5f, 0.15f, 0.85f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            const std::vector<Ref<Node>> hits = Input::HitList(rect.At({x, y}));
            if (hits.empty() || !TakesInput(*hits.front())) continue;
            if (hits.front() == catcher || hits.front()->IsWithin(node)) return rect.At({x, y});
        }
    }
    return std::nullopt;
}

// Turns the wheel by one notch at most, and TryReach calls it again until the node is in view. It
// does nothing without a scroll view, when the view itself is covered, or when the node's centre
// is already inside it.
void Driver::ScrollTowards(const Node& node) {
    const ScrollView* view = node.GetComponentInParent<ScrollView>();
    const std::optional<Vec2> point = view ? ReachablePoint(view->GetNode()) : std::nullopt;
    if (!point || view->GetNode().ScreenRect().Contains(node.ScreenRect().Center())) return;
    const Vec2 away = node.ScreenRect().Center() - view->GetNode().ScreenRect().Center();
    Wheel(*point, (view->IsVertical() ? away.y : -away.x) > 0 ? 1 : -1);
}

std::optional<Vec2> Driver::TryReach(std::string_view selector, float seconds) {
    constexpr float kStillness = 3;
    for (int frames = FramesIn(seconds); frames >= 0; --frames) {
        const std::vector<Ref<Node>> matches = Select(selector);
        const auto reachable =
            std::ranges::find_if(matches, [](const Node* node) { return ReachablePoint(*node).has_value(); });
        if (reachable == matches.end()) {
            if (!matches.empty()) ScrollTowards(*matches.front());
            Step();
            continue;
        }
        // The frame below may destroy the node, so a reference is held that can be tested
        // afterwards.
        const Ref<Node> target = *reachable;
        const Rect before = target->ScreenRect();
        Step();
        // A node that moved more than this within one frame is still sliding, and a tap would miss
        // it. Once it rests the point is looked up again, as something may have come in front
        // meanwhile.
        if (!target || glm::distance(target->ScreenRect().min, before.min) > kStillness) continue;
        if (std::optional<Vec2> point = ReachablePoint(*target)) return point;
    }
    return std::nullopt;
}

Vec2 Driver::Reach(std::string_view selector) {
    constexpr float kPatience = 10;
    if (const std::optional<Vec2> point = TryReach(selector, kPatience)) return *point;
    // Looks once more to say why it failed: the node does not exist, or something else is in front
    // of its centre.
    const std::vector<Ref<Node>> matches = Select(selector);
    if (matches.empty()) throw PlaytestFailure(fmt::format("there is no {} in {}", selector, Scenes::CurrentName()));
    const std::vector<Ref<Node>> hits = Input::HitList(matches.front()->ScreenRect().Center());
    throw PlaytestFailure(fmt::format("cannot reach {}; in front there is {}", matches.front()->Path(),
                                      hits.empty() ? "nothing that catches the pointer" : hits.front()->Path()));
}

void Driver::TapAt(Vec2 point) {
    Press(point);
    Release();
}

void Driver::Press(Vec2 point) {
    // The position is remembered because Release lifts the pointer wherever it was last.
    Input::PushPointerDown(mPointer = point);
    Step();
}

void Driver::MoveTo(Vec2 point, int frames) {
    const Vec2 from = mPointer;
    for (int i = 1; i <= frames; ++i) {
        // The last step has a share of 1 and lands exactly on the point; with four frames the
        // stops are at a quarter, a half, three quarters and the end.
        Input::PushPointerMove(mPointer = Lerp(from, point, static_cast<float>(i) / static_cast<float>(frames)));
        Step();
    }
}

void Driver::Release() {
    Input::PushPointerUp(mPointer);
    Step();
}

void Driver::Wheel(Vec2 point, float notches) {
    // The wheel event has no position of its own, so the pointer has to be over the view first.
    Input::PushPointerMove(mPointer = point);
    Input::PushWheel({0, notches});
    Step();
}

void Driver::HoldKey(Key key, float seconds) {
    Input::PushKey(key, true);
    // At least one frame passes between down and up, even for 0 seconds, so that the game sees the
    // key held.
    Step(std::max(FramesIn(seconds), 1));
    Input::PushKey(key, false);
    Step();
}

void Driver::WatchVideo() {
    const auto isPlaying = [] { return !Select("VideoScreen").empty(); };
    if (!WaitUntil(isPlaying, 5)) throw PlaytestFailure("no video began");
    if (!WaitUntil([&] { return !isPlaying(); }, 30)) throw PlaytestFailure("the video never ended");
    Step(3);
}

Window& Driver::GetWindow() {
    // Made on first use, so a script that takes no pictures needs no window.
    if (!mWindow) {
        const auto chosen = mArguments.options.find("window");
        mWindow = std::make_unique<Window>(
            OffscreenWindow(chosen == mArguments.options.end() ? kWindowSize : chosen->second));
    }
    return *mWindow;
}

// Searches the last 2000 lines of this process; what was logged before a restart is not among
// them.
bool Driver::HasLogged(std::string_view fragment) const {
    return std::ranges::any_of(mRecentLog,
                               [fragment](const std::string& line) { return line.find(fragment) != line.npos; });
}

}  // namespace gf
