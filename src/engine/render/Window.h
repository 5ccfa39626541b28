#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

union SDL_Event;

namespace gf {

class Node;

// Shows the virtual screen, as large as fits, and feeds Input. There is at most one.
class Window {
public:
    struct Options {
        std::string title;
        // 0 for a portrait window that fits the display.
        int width = 0, height = 0;
        // Draws without a display, for pictures and timings.
        bool offscreen = false;
    };

    // Throws, saying what is missing, when there is no display or no font.
    explicit Window(const Options& options);
    ~Window();

    static Window* Current();
    bool IsOffscreen() const { return mOffscreen; }
    void SetIcon(std::string_view picturePath);

    // Steps and draws the engine until it is asked to quit.
    void Run();

    // A frame's drawing in its two halves: the game's work, and the graphics driver's.
    void BuildDrawList();
    void Present();
    // Rasterise now what a node of the scene, or a template as a copy under the parent, will draw, so that showing it
    // later costs no more than drawing: see Renderer::Prepare.
    void Prepare(const Node& node);
    void Prepare(const Node& original, const Node& parent);
    // Draws a frame and reads it back.
    Bitmap Capture();

    void BeginTextEntry(const Rect& screenRect);

    // Seams for the tests: nothing in the game calls these.
    // How many pictures, and how many letters, have been rasterised so far.
    int PicturesMade() const;
    int LettersMade() const;

private:
    struct Devices;

    void PumpEvents();
    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    // Where the virtual screen lies in an area of that size, y down.
    static Rect Fit(Vec2 area);
    Vec2 SizeInPoints() const;
    Vec2 ToScreen(Vec2 windowPoint) const;

    std::unique_ptr<Devices> mDevices;
    bool mOffscreen;
};

}  // namespace gf
