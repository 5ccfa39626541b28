/*
 * Opens SDL's video, window and renderer, then runs the loop that carries the game from frame to
 * frame. A frame takes in SDL's waiting events, steps the engine by the time gone by, and, when
 * the window can be seen, builds a draw list and presents it. Events reach Input in the units of
 * kScreenSize with y up, while SDL gives window points with y down; Fit finds the centred viewport
 * that both input and drawing go by. Input measures it in points and drawing in pixels, and the
 * two differ on a high-density display.
 */
#include "engine/render/Window.h"

#include <chrono>
#include <future>
#include <thread>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/render/SvgRasteriser.h"
#include "engine/ui/Canvas.h"

namespace gf {
namespace {

// Set as the last step of the constructor and cleared by the destructor, so that it is null until
// a window has opened completely.
Window* gCurrent = nullptr;

// The hints come before SDL_InitSubSystem, since the video driver is chosen there.
struct VideoSystem {
    explicit VideoSystem(bool offscreen) {
        // Override priority, so that a driver named in the environment does not win over this one.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // Otherwise a touch would come as a mouse event too, and Handle would push each press
        // twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Long compositions then still come as SDL_TEXTEDITING, the one kind of composition event
        // that Handle reads.
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("there is no display: ") + SDL_GetError());
        // Without a display SDL falls back on a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!offscreen && (driver == "offscreen" || driver == "dummy")) throw std::runtime_error("there is no display");
        // SDL may begin with text input on; here it waits for BeginTextEntry.
        SDL_StopTextInput();
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Point SizeForDisplay() {
    constexpr float kShareOfDisplay = 0.9f;
    // Kept if the display cannot be asked: 540 / 9 is 60 steps and 1068 / 16 * 0.9 just over 60,
    // which gives 540 x 960.
    SDL_Rect usable{0, 0, 540, 1068};
    SDL_GetDisplayUsableBounds(0, &usable);
    // In whole steps of 9 x 16.
    const float steps = std::min(static_cast<float>(usable.w) / 9, static_cast<float>(usable.h) / 16 * kShareOfDisplay);
    // Rounded down to whole steps: a usable 1920 x 1040 allows 213.3 steps across and 58.5 down,
    // so the window is 522 x 928.
    return {9 * static_cast<int>(steps), 16 * static_cast<int>(steps)};
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    constexpr std::pair<SDL_Keycode, Key> kSpecial[] = {{SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
                                                        {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
                                                        {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
                                                        {SDLK_ESCAPE, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace},
                                                        {SDLK_DELETE, Key::Delete}, {SDLK_HOME, Key::Home},
                                                        {SDLK_END, Key::End},       {SDLK_TAB, Key::Tab},
                                                        {SDLK_F1, Key::F1},         {SDLK_F2, Key::F2},
                                                        {SDLK_F3, Key::F3},         {SDLK_F4, Key::F4},
                                                        {SDLK_F5, Key::F5},         {SDLK_F6, Key::F6}};
    for (const auto& [special, key] : kSpecial) {
        if (special == code) return key;
    }
    // These keycodes are their ASCII characters, and the cast relies on Key using the same values.
    // A letter has its lower-case code whether or not Shift is held.
    if (code >= SDLK_SPACE && code <= SDLK_z) return static_cast<Key>(code);
    return std::nullopt;
}

}  // namespace

// In the order of opening, and so closed in reverse.
struct Window::Devices {
    // Opened by the constructor below; the other three stay empty until Window's constructor fills
    // them, each needing the one before.
    VideoSystem video;
    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Renderer> sdl;
    std::optional<Renderer> renderer;

    explicit Devices(bool offscreen) : video(offscreen) {}
};

Window::Window(const Options& options)
    : mDevices(std::make_unique<Devices>(options.offscreen)), mOffscreen(options.offscreen) {
    // The fonts are read while the window and its renderer open: both take a while, and neither needs the other.
    std::future<void> fonts = std::async(std::launch::async, Fonts::Open);
    const SDL_Point size = options.width > 0 ? SDL_Point{options.width, options.height} : SizeForDisplay();
    mDevices->window = Own(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                           "opening the window");
    SDL_SetWindowMinimumSize(mDevices->window.get(), 180, 320);
    mDevices->sdl = Own(SDL_CreateRenderer(mDevices->window.get(), -1, mOffscreen ? 0 : SDL_RENDERER_PRESENTVSYNC),
                        "starting to draw");
    // Waits for the fonts, and throws here whatever Fonts::Open threw on its thread.
    fonts.get();
    mDevices->renderer.emplace(mDevices->sdl.get());
    // Last, because a constructor that throws runs no destructor, and the pointer would be left
    // behind.
    gCurrent = this;
}

Window::~Window() {
    gCurrent = nullptr;
}

Window* Window::Current() {
    return gCurrent;
}

void Window::SetIcon(std::string_view picturePath) {
    const Sprite sprite = Sprite::Load(picturePath);
    if (!sprite) return;
    constexpr float kSide = 128;
    // The scale makes the icon 128 pixels wide, its height following the picture's shape: one 64
    // wide is drawn at 2. The job only points to the picture, so the sprite has to outlive the
    // call.
    std::array job{SvgJob{&sprite.Source(), kSide / sprite.NativeSize().x}};
    RasteriseSvgs(job);
    SDL_SetWindowIcon(mDevices->window.get(), job.front().result.get());
}

void Window::Run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    constexpr float kMinimisedFrame = 0.1f;
    Clock::time_point previous = Clock::now();
    while (!Engine::IsQuitRequested()) {
        const Clock::time_point start = Clock::now();
        PumpEvents();
        // Measured from the start of one frame to the start of the next, sleep included; the first
        // step is close to zero.
        Engine::Step(Seconds(start - std::exchange(previous, start)).count());
        // A hidden or minimised window still takes events and steps the engine, about ten times a
        // second, but draws nothing.
        const bool isShown = !(SDL_GetWindowFlags(mDevices->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
        if (isShown) {
            BuildDrawList();
            Present();
        }
        // A little short, so that a display's own refresh sets the pace where there is one.
        const Seconds frame(isShown ? 0.97f / static_cast<float>(Engine::TargetFrameRate()) : kMinimisedFrame);
        // At 60 frames a second the frame is 16.2 ms. If the work, with any wait for the display
        // in Present, took longer, the time left is negative and the sleep returns at once.
        std::this_thread::sleep_for(frame - (Clock::now() - start));
    }
}

void Window::BuildDrawList() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(mDevices->sdl.get(), &width, &height);
    mDevices->renderer->BuildDrawList(Fit(Vec2(width, height)));
}

// Draws the list that BuildDrawList made last, so that has to come first.
void Window::Present() {
    mDevices->renderer->Submit();
    SDL_RenderPresent(mDevices->sdl.get());
}

void Window::Prepare(const Node& node) {
    mDevices->renderer->Prepare(node);
}

void Window::Prepare(const Node& original, const Node& parent) {
    mDevices->renderer->Prepare(original, parent);
}

int Window::PicturesMade() const {
    return mDevices->renderer->Pictures().MadeCount();
}

int Window::LettersMade() const {
    return mDevices->renderer->Glyphs().MadeCount();
}

// Reads the frame back without presenting it, as the contents of the back buffer are not defined
// after a present.
Bitmap Window::Capture() {
    BuildDrawList();
    mDevices->renderer->Submit();
    Bitmap bitmap;
    SDL_GetRendererOutputSize(mDevices->sdl.get(), &bitmap.width, &bitmap.height);
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    SDL_RenderReadPixels(mDevices->sdl.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                         bitmap.width * 4);
    return bitmap;
}

void Window::BeginTextEntry(const Rect& screenRect) {
    const Rect viewport = Fit(SizeInPoints());
    const float scale = viewport.Size().x / kScreenSize.x;
    // The rectangle has y up and SDL wants y down, so its upper edge, max.y, becomes the top. One
    // scale serves both axes because Fit keeps the screen's shape.
    const glm::ivec2 corner = viewport.min + Vec2(screenRect.min.x, kScreenSize.y - screenRect.max.y) * scale;
    const glm::ivec2 size = screenRect.Size() * scale;
    const SDL_Rect place{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
    // These are functions because the event is a union: each may be called only for the kind of
    // event whose member it reads. Motion has a member of its own, and so is converted in its
    // case.
    const auto mouse = [&] { return ToScreen(Vec2(event.button.x, event.button.y)); };
    // SDL gives touches as fractions of the window, hence the multiplication.
    const auto finger = [&] { return ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * SizeInPoints()); };
    // SDL's identifiers have 64 bits; the low 31 are kept, which fit an int and are never
    // negative.
    const auto fingerId = [&] { return static_cast<int>(event.tfinger.fingerId & 0x7fffffff); };
    switch (event.type) {
        case SDL_QUIT: Engine::RequestClose(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::NotifyFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Engine::NotifyFocus(false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Input::PushPointerDown(mouse());
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::PushPointerUp(mouse());
            break;
        case SDL_MOUSEMOTION: Input::PushPointerMove(ToScreen(Vec2(event.motion.x, event.motion.y))); break;
        case SDL_MOUSEWHEEL: Input::PushWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN: Input::PushPointerDown(finger(), fingerId()); break;
        case SDL_FINGERMOTION: Input::PushPointerMove(finger(), fingerId()); break;
        case SDL_FINGERUP: Input::PushPointerUp(finger(), fingerId()); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event); break;
        case SDL_TEXTINPUT: Input::PushText(event.text.text); break;
        case SDL_TEXTEDITING: Input::PushComposition(event.edit.text); break;
        default: break;
    }
}

void Window::HandleKey(const SDL_Event& event) {
    const SDL_Keysym& symbol = event.key.keysym;
    const bool down = event.type == SDL_KEYDOWN;
    // A paste goes in as text, and this press of V is not pushed as a key as well. Keys that KeyOf
    // does not know are dropped.
    if (down && symbol.sym == SDLK_v && (symbol.mod & KMOD_CTRL)) {
        Input::PushText(Platform::ClipboardText());
    } else if (const std::optional<Key> key = KeyOf(symbol.sym)) {
        Input::PushKey(*key, down);
    }
}

// The largest area of the screen's shape that fits, centred, with bars on the sides left over. For
// a 9 x 16 shape, an area of 1000 x 960 gives 540 x 960 with its corner at (230, 0). Rounding
// keeps the edges on whole units.
Rect Window::Fit(Vec2 area) {
    const Vec2 size = glm::round(kScreenSize * std::min(area.x / kScreenSize.x, area.y / kScreenSize.y));
    const Vec2 corner = glm::floor((area - size) * 0.5f);
    return {corner, corner + size};
}

Vec2 Window::SizeInPoints() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(mDevices->window.get(), &width, &height);
    return Vec2(width, height);
}

// Not clamped: a point in the bar to the left has a negative x, and one above the viewport a y
// greater than the screen's height.
Vec2 Window::ToScreen(Vec2 windowPoint) const {
    const Rect viewport = Fit(SizeInPoints());
    const Vec2 fraction = (windowPoint - viewport.min) / viewport.Size();
    return Vec2(fraction.x, 1 - fraction.y) * kScreenSize;
}

}  // namespace gf
