#pragma once

#include <vector>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureCache.h"

namespace gf {

// Turns the scene into a list of triangles, and hands the list to SDL. Internal: see Window.
class Renderer {
public:
    // Shapes that share a transform, a colour and a texture. Renderer::Begin opens one for adding to.
    struct Mesh {
        Affine toWindow;
        Color color;
        SDL_Texture* texture = nullptr;
        // Where the coordinates given lie in the texture, in fractions of it: a picture may share one with others.
        Rect texturePart{{0, 0}, {1, 1}};
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        Renderer* renderer = nullptr;
        int firstVertex = 0;

        void AddQuad(const Rect& rect, const Rect& uv);
        // From the third point on, each makes a triangle with the first and the one before.
        void AddFanPoint(Vec2 point, Vec2 uv);
    };

    explicit Renderer(SDL_Renderer* renderer) : mSdl(renderer), mPictures(renderer), mGlyphs(renderer) {}

    // `viewport` is where the virtual screen lies in the window's pixels.
    void BuildDrawList(const Rect& viewport);
    void Submit();
    // Make ready what would be drawn, so that showing it later costs no more than drawing; nothing is drawn. The
    // first takes a node of the scene where it is, with all below it, hidden or not, at its size and the one smaller.
    // The second takes a template as though it were copied into the parent: at that size, at every smaller one that it
    // passes through as it grows in or shrinks away, and at the next larger one too, for a pop: only its letters,
    // unless it is for the interface.
    void Prepare(const Node& node);
    void Prepare(const Node& original, const Node& parent);

    // For Painter.
    const Affine& ScreenToWindow() const { return mScreenToWindow; }
    PictureCache& Pictures() { return mPictures; }
    GlyphAtlas& Glyphs() { return mGlyphs; }
    void Begin(Mesh& mesh, const Rect& clip, float depth);
    // The mesh last begun hides all that lies behind this area of the window.
    void NoteOpaque(const Rect& area);

private:
    struct Batch {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        Rect clip;
        float depth;
        int firstVertex, vertexCount, firstIndex, indexCount;
        bool coversScreen = false;
    };

    void WalkScene();
    // Makes what the last walk found missing, pictures and letters, and answers whether there was any.
    bool MakeMissing();
    void Walk(const Node& node, const Painter& parentPainter);
    // What the node and its children are drawn with: at the node's own scale, or at the one given.
    Painter Enter(const Node& node, const Painter& parentPainter) const;
    Painter Enter(const Node& node, const Painter& parentPainter, Vec2 scale) const;
    // Draws the node, already entered, and walks its children.
    void WalkEntered(const Node& node, Painter painter);
    // Notes the memory that drawing the node reads, for the next walk to ask for ahead.
    void NoteWalked(const Node& node);
    // What the children of `place` are drawn with, or the world without one, with nothing clipped.
    Painter PainterWithin(const Node* place);
    static void FindSwaps(Component& component, Painter::Preparing& preparing);
    // One pass, which leaves the pictures that it finds missing to be rasterised together.
    void Prepare(const Node& node, const Node* parent, const Painter::Preparing& pass);
    // Batches drawn as one: from the first, each links to the next, up to the last.
    struct Run {
        size_t first, last;
        Rect bounds;
    };
    static constexpr size_t kEndOfRun = std::numeric_limits<size_t>::max();

    void Coalesce();
    void FindRuns(std::vector<Run>& runs, std::vector<size_t>& next) const;
    void Rearrange(const std::vector<Run>& runs, const std::vector<size_t>& next);
    Rect BoundsOf(const Batch& batch) const;
    void Clear() const;

    SDL_Renderer* mSdl;
    PictureCache mPictures;
    GlyphAtlas mGlyphs;
    Rect mViewport;
    Affine mScreenToWindow;
    std::vector<SDL_Vertex> mVertices;
    std::vector<int> mIndices;
    // What Coalesce rearranges them into, kept for the next frame's, with its workings: no frame allocates them anew.
    std::vector<SDL_Vertex> mSpareVertices;
    std::vector<int> mSpareIndices;
    std::vector<Batch> mBatches, mSpareBatches;
    std::vector<Run> mRuns;
    std::vector<size_t> mNext;
    // The lines of memory that the last walk read: the nodes, their children's and painters' lists, and the painters.
    // Between frames the cache forgets them, and the walk, which finds each node through its parent, would wait for
    // them one after another; asked for all at once as the next walk begins, they come in side by side.
    std::vector<const void*> mLastWalked;
};

}  // namespace gf
