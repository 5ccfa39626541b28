/*
 * Turns the scene into batches of triangles and plays them to SDL. BuildDrawList walks the nodes
 * from the root, and what they draw is appended through meshes to shared lists of vertices,
 * indices and batches. If the walk came upon pictures or letters not yet made, they are made and
 * the scene is walked once more. The batches are then sorted by depth, cut down to what can be
 * seen and merged, and Submit sends them. Prepare runs the same walk apart from a frame, only to
 * find and make what is missing, and then cuts the lists back.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace gf {
namespace {

// Shrinking away from about a window's size, a picture passes through as many octaves as the smallest allowed.
constexpr int kOctavesBelow = 4;

// Beside the virtual screen, in a window of another shape: a dark ground, lighter above, and a wooden frame round
// the screen that casts a shadow. Widths are in units of the virtual screen.
constexpr Color kSurround = Color::FromRgb(0x24150c), kSurroundTop = Color::FromRgb(0x4a2c19);
constexpr Color kOutline = Color::FromRgb(0x3b2314), kWood = Color::FromRgb(0x9a6236);
constexpr Color kLightWood = Color::FromRgb(0xc8935a), kShadow{0, 0, 0, 0.45f};
// The light strip lies within the wood, not beside it. From the screen outwards, in units: 6 of
// outline, 5 light, 11 of wood and 6 of outline again, 28 in all.
constexpr float kFrameOutline = 6, kFrameWood = 16, kFrameLight = 5, kShadowWidth = 48;

// Channels are clamped first, since a value beyond 0 to 1 would wrap round in a byte. An alpha of
// 0.45 gives 114.75 and so 115.
SDL_Color ToSdl(const Color& color) {
    const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// Rounds the two corners and takes the size from them, so that rectangles sharing an edge still
// share it in whole pixels. From 0.4 to 10.6 becomes 0 to 11, though the size of 10.2 alone would
// round to 10.
SDL_Rect ToSdl(const Rect& rect) {
    const Vec2 corner = glm::round(rect.min);
    const Vec2 size = glm::round(rect.max) - corner;
    return {static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.x), static_cast<int>(size.y)};
}

void SetDrawColor(SDL_Renderer* renderer, const Color& color) {
    const SDL_Color bytes = ToSdl(color);
    SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, bytes.a);
}

// A rectangle whose colour runs from one side to the other, across or down.
void FillGradient(SDL_Renderer* renderer, const Rect& rect, const Color& from, const Color& to, bool across) {
    // The corners go round from the top left. `from` colours the left side when the gradient runs
    // across, and the top side otherwise; SDL blends between them.
    const SDL_Color a = ToSdl(from), b = ToSdl(to);
    const std::array<SDL_Vertex, 4> corners{{{{rect.min.x, rect.min.y}, a, {}},
                                             {{rect.max.x, rect.min.y}, across ? b : a, {}},
                                             {{rect.max.x, rect.max.y}, b, {}},
                                             {{rect.min.x, rect.max.y}, across ? a : b, {}}}};
    constexpr std::array<int, 6> kTriangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, corners.data(), 4, kTriangles.data(), 6);
}

// Fills the middle too, not just a border, so calls must go from the widest to the narrowest, and
// the screen's own area has to be painted afterwards.
void FillAround(SDL_Renderer* renderer, const Rect& screen, float width, const Color& color) {
    SetDrawColor(renderer, color);
    const SDL_Rect rect = ToSdl({screen.min - width, screen.max + width});
    SDL_RenderFillRect(renderer, &rect);
}

void DrawSurround(SDL_Renderer* renderer, const Rect& screen, Vec2 window) {
    const float unit = screen.Size().x / kScreenSize.x;
    // Geometry without a texture takes the renderer's own blend mode. Without blending, the clear
    // ends of the shadows would be painted as solid black.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    FillGradient(renderer, {{0, 0}, window}, kSurroundTop, kSurround, false);
    const float frame = (2 * kFrameOutline + kFrameWood) * unit, shadow = frame + kShadowWidth * unit;
    const Color clear{0, 0, 0, 0};
    // Each shadow is darkest against the frame and fades outwards. Both its colours are black, so
    // only the alpha changes along it.
    FillGradient(renderer, {{screen.min.x - shadow, screen.min.y}, {screen.min.x - frame, screen.max.y}}, clear,
                 kShadow, true);
    FillGradient(renderer, {{screen.max.x + frame, screen.min.y}, {screen.max.x + shadow, screen.max.y}}, kShadow,
                 clear, true);
    FillGradient(renderer, {{screen.min.x, screen.min.y - shadow}, {screen.max.x, screen.min.y - frame}}, clear,
                 kShadow, false);
    FillGradient(renderer, {{screen.min.x, screen.max.y + frame}, {screen.max.x, screen.max.y + shadow}}, kShadow,
                 clear, false);
    FillAround(renderer, screen, frame, kOutline);
    FillAround(renderer, screen, (kFrameOutline + kFrameWood) * unit, kWood);
    FillAround(renderer, screen, (kFrameOutline + kFrameLight) * unit, kLightWood);
    FillAround(renderer, screen, kFrameOutline * unit, kOutline);
}

}  // namespace

// Starts a new fan each time, so one mesh can take many quads. Its four points make two triangles,
// 0 1 2 and 0 2 3.
void Renderer::Mesh::AddQuad(const Rect& rect, const Rect& uv) {
    firstVertex = static_cast<int>(renderer->mVertices.size());
    AddFanPoint(rect.min, uv.min);
    AddFanPoint({rect.max.x, rect.min.y}, {uv.max.x, uv.min.y});
    AddFanPoint(rect.max, uv.max);
    AddFanPoint({rect.min.x, rect.max.y}, {uv.min.x, uv.max.y});
}

// Appends to the batch at the end of the list, so the mesh has to be the one last begun. The
// colour is converted at a fan's first point and copied from the vertex before for the others; a
// colour changed in the middle of a fan shows only from the next fan on.
void Renderer::Mesh::AddFanPoint(Vec2 point, Vec2 uv) {
    std::vector<SDL_Vertex>& vertices = renderer->mVertices;
    const int index = static_cast<int>(vertices.size());
    const Vec2 place = toWindow.Apply(point);
    const Vec2 texel = texturePart.At(uv);
    vertices.push_back(
        {{place.x, place.y}, index == firstVertex ? ToSdl(color) : vertices.back().color, {texel.x, texel.y}});
    if (index < firstVertex + 2) return;
    // Counted from the batch's own first vertex, so that SDL need look at no others.
    Batch& batch = renderer->mBatches.back();
    // With a batch that starts at vertex 100 and a fan at 104, the fan's fourth point is vertex
    // 107 and adds the indices 4, 6 and 7.
    for (const int corner : {firstVertex, index - 1, index}) renderer->mIndices.push_back(corner - batch.firstVertex);
    batch.indexCount += 3;
    batch.vertexCount = index + 1 - batch.firstVertex;
}

// Goes on with the last batch if nothing that SDL must be told differs, and opens another
// otherwise. Only the last is tried, which keeps the batches in the order drawn; joining across
// others is left to Coalesce, once the depths are sorted.
void Renderer::Begin(Mesh& mesh, const Rect& clip, float depth) {
    mesh.renderer = this;
    mesh.firstVertex = static_cast<int>(mVertices.size());
    const Batch* last = mBatches.empty() ? nullptr : &mBatches.back();
    if (last && last->texture == mesh.texture && last->blend == mesh.blend && last->clip == clip &&
        last->depth == depth)
        return;
    mBatches.push_back(
        {mesh.texture, mesh.blend, clip, depth, mesh.firstVertex, 0, static_cast<int>(mIndices.size()), 0});
}

// One scale serves both axes, so the viewport must have the proportions of the virtual screen.
void Renderer::BuildDrawList(const Rect& viewport) {
    const float scale = viewport.Size().x / kScreenSize.x;
    mViewport = viewport;
    // The virtual screen has y up and the window y down: the origin lands on the viewport's lower
    // left corner, and going up lessens the window's y.
    mScreenToWindow = {{scale, 0}, {0, -scale}, {viewport.min.x, viewport.max.y}};
    // Trimming comes before the walk, because batches hold bare texture pointers: a texture freed
    // after it could still be named by the list.
    mPictures.BeginFrame(viewport.Size().x * viewport.Size().y);
    mGlyphs.Trim();
    WalkScene();
    // The first walk could not draw what was missing, so its list is thrown away and built again.
    // A frame makes at most these two walks.
    if (MakeMissing()) WalkScene();

    // The greatest depth comes first and so lies behind. The sort must be stable: at equal depth,
    // what was walked later has to stay on top.
    std::ranges::stable_sort(mBatches, std::greater(), &Batch::depth);
    // Finds the frontmost batch that covers the screen and drops those behind it. With ten batches
    // and the cover at 6, batches 0 to 5 go; base() points one past the cover, hence the 1 taken
    // off. This relies on the sort above.
    const auto backdrop = std::ranges::find(mBatches.rbegin(), mBatches.rend(), true, &Batch::coversScreen);
    if (backdrop != mBatches.rend()) mBatches.erase(mBatches.begin(), backdrop.base() - 1);
    Coalesce();
}

// Batches that share no pixel may be drawn in either order. So each joins the latest run of its kind that nothing
// drawn since overlaps, and SDL, which draws a run of one texture at once, switches textures less often.
void Renderer::Coalesce() {
    // With as many runs as batches nothing was joined, and the copying is spared.
    FindRuns(mRuns, mNext);
    if (mRuns.size() < mBatches.size()) Rearrange(mRuns, mNext);
}

// Sorts the batches into runs without moving anything. Depth is not compared, as after sorting
// only the order in the list matters. The look back is bounded, so that a long list of unlike
// batches does not cost the square of its length.
void Renderer::FindRuns(std::vector<Run>& runs, std::vector<size_t>& next) const {
    constexpr size_t kLookBack = 64;
    runs.clear();
    next.assign(mBatches.size(), kEndOfRun);
    for (size_t i = 0; i < mBatches.size(); ++i) {
        const Batch& batch = mBatches[i];
        const Rect bounds = BoundsOf(batch);
        Run* joined = nullptr;
        for (size_t back = 1; back <= std::min(runs.size(), kLookBack) && !joined; ++back) {
            Run& run = runs[runs.size() - back];
            const Batch& kind = mBatches[run.first];
            // The kind is tested before the overlap: a batch may overlap the run that it joins,
            // for it is still drawn after the earlier members.
            if (kind.texture == batch.texture && kind.blend == batch.blend && kind.clip == batch.clip) {
                joined = &run;
            } else if (!run.bounds.Intersection(bounds).IsEmpty()) {
                // Joining anything earlier would draw this batch beneath a run that it should
                // cover, so the search ends here.
                break;
            }
        }
        if (!joined) {
            runs.push_back({i, i, bounds});
            continue;
        }
        // Links the run's former last batch to this one and makes this one the last. If the last
        // was 5 and batch 9 joins, next[5] becomes 9.
        next[std::exchange(joined->last, i)] = i;
        // One rectangle stands for the whole run, including gaps between its members. That can
        // prevent a join that would have been possible, but does not allow a wrong one.
        joined->bounds = {glm::min(joined->bounds.min, bounds.min), glm::max(joined->bounds.max, bounds.max)};
    }
}

// Copies each run's vertices and indices into one stretch of the spare lists. Batches dropped
// behind a backdrop are in no run, so their vertices are left behind here.
void Renderer::Rearrange(const std::vector<Run>& runs, const std::vector<size_t>& next) {
    mSpareVertices.clear();
    mSpareIndices.clear();
    std::vector<Batch>& merged = mSpareBatches;
    merged.clear();
    for (const Run& run : runs) {
        Batch& into = merged.emplace_back(mBatches[run.first]);
        into.firstVertex = static_cast<int>(mSpareVertices.size());
        into.firstIndex = static_cast<int>(mSpareIndices.size());
        for (size_t member = run.first; member != kEndOfRun; member = next[member]) {
            const Batch& batch = mBatches[member];
            // Indices count from their batch's first vertex, and now have to count from the run's.
            // If 8 vertices of the run are already copied, the next member's index 0 becomes 8.
            const int offset = static_cast<int>(mSpareVertices.size()) - into.firstVertex;
            const auto vertices = mVertices.begin() + batch.firstVertex;
            mSpareVertices.insert(mSpareVertices.end(), vertices, vertices + batch.vertexCount);
            const auto indices = mIndices.begin() + batch.firstIndex;
            std::transform(indices, indices + batch.indexCount, std::back_inserter(mSpareIndices),
                           [offset](int index) { return index + offset; });
        }
        into.vertexCount = static_cast<int>(mSpareVertices.size()) - into.firstVertex;
        into.indexCount = static_cast<int>(mSpareIndices.size()) - into.firstIndex;
    }
    // Swapping keeps the memory of both sets for the next frame. `merged` refers to the spare
    // batches, so from here on it would name the old ones.
    mVertices.swap(mSpareVertices);
    mIndices.swap(mSpareIndices);
    mBatches.swap(mSpareBatches);
}

// Where the batch may draw: round its corners, within its clip.
Rect Renderer::BoundsOf(const Batch& batch) const {
    // Starts inside out, so that the first corner sets both ends. It has to be lowest(), as min()
    // of a float is the smallest positive number.
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int k = batch.firstVertex; k < batch.firstVertex + batch.vertexCount; ++k) {
        const Vec2 corner(mVertices[k].position.x, mVertices[k].position.y);
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    }
    return bounds.Intersection(batch.clip);
}

// The answer decides whether BuildDrawList walks again, so it must be true if either a picture or
// a letter was made.
bool Renderer::MakeMissing() {
    if (!mGlyphs.HasMissing()) return mPictures.RasteriseMissing();
    if (mPictures.HasMissing() && WorkerPool::Shared().Size() > 0) {
        // The letters on a thread of their own, while the pictures take the cores; handing them over would cost more
        // than the few letters that a frame without new pictures usually finds.
        const WorkerPool::Crew letters = WorkerPool::Shared().Start(1, [this] { mGlyphs.RenderMissing(); });
        mPictures.RasteriseMissing();
    } else {
        mGlyphs.RenderMissing();
        mPictures.RasteriseMissing();
    }
    // Done on the calling thread in either case, after the block that started the letters has
    // closed.
    mGlyphs.AddRendered();
    return true;
}

// Both passes only collect; the one MakeMissing at the end lets the pictures of both sizes be made
// together.
void Renderer::Prepare(const Node& node) {
    // A clip that pops a part in or swings it shrinks it for a moment, which the octave below covers.
    for (int octaves = -1; octaves <= 0; ++octaves) Prepare(node, node.Parent().Get(), {.octavesAbove = octaves});
    MakeMissing();
}

void Renderer::Prepare(const Node& original, const Node& parent) {
    for (int octaves = -kOctavesBelow; octaves <= 0; ++octaves) Prepare(original, &parent, {.octavesAbove = octaves});
    // The picture of a pop takes four times the room, which only those of the interface are small enough for.
    Prepare(original, &parent, {.octavesAbove = 1, .isLettersOnly = !parent.IsInterface()});
    MakeMissing();
}

// Reuses the drawing walk, with the painter marked as preparing so that hidden, inactive and fully
// faded nodes are visited too.
void Renderer::Prepare(const Node& node, const Node* parent, const Painter::Preparing& pass) {
    // Before the first frame there is no window to fit.
    if (mViewport.IsEmpty()) return;
    const size_t vertices = mVertices.size(), indices = mIndices.size(), batches = mBatches.size();
    Painter painter = PainterWithin(parent);
    painter.mPreparing = pass;
    Guarded("preparing: ", [&] { Walk(node, painter); });
    // The triangles of the pass are not for drawing, so the lists are cut back to their former
    // lengths.
    mVertices.resize(vertices);
    mIndices.resize(indices);
    mBatches.resize(batches);
}

// Ancestors are collected from `place` upwards but entered from the root down, since each one's
// transform and rectangle build on its parent's. The painter is not yet marked as preparing, so
// FindSwaps does not look at them.
Painter Renderer::PainterWithin(const Node* place) {
    std::vector<const Node*> line;
    for (const Node* node = place; node; node = node->Parent().Get()) line.push_back(node);
    Painter painter(*this);
    painter.mToWindow = mScreenToWindow * Camera::WorldToScreenTransform();
    constexpr float kEverywhere = 1e9f;
    // A node being prepared may lie off the screen, and with the viewport as its clip WalkEntered
    // could turn it away.
    painter.mClip = {Vec2(-kEverywhere), Vec2(kEverywhere)};
    for (auto node = line.rbegin(); node != line.rend(); ++node) painter = Enter(**node, painter);
    return painter;
}

// Looks for a list of sprites among the component's fields, comparing types by address. `swaps`
// points into the component, which must therefore outlive the pass; if there are several such
// lists, the last one found stays.
void Renderer::FindSwaps(Component& component, Painter::Preparing& preparing) {
    const Fields fields = Fields::Of(component);
    for (const Field& field : fields.All()) {
        const FieldType& type = *field.type;
        if (type.kind == FieldKind::List && &type.element() == &FieldTypeOf<Sprite>()) {
            preparing.swaps = &field.As<std::vector<Sprite>>();
        }
    }
}

// Marks the whole batch, so it must follow Begin directly, before another mesh opens a different
// one.
void Renderer::NoteOpaque(const Rect& area) {
    if (area.Intersection(mViewport) == mViewport) mBatches.back().coversScreen = true;
}

void Renderer::WalkScene() {
    // A prefetch never faults, so a line of what has been destroyed since costs nothing but the fetch.
    for (const void* line : mLastWalked) __builtin_prefetch(line);
    // Cleared only after the prefetch above has used it; the walk then fills it again.
    mLastWalked.clear();
    mVertices.clear();
    mIndices.clear();
    mBatches.clear();
    Painter painter(*this);
    painter.mToWindow = mScreenToWindow * Camera::WorldToScreenTransform();
    painter.mClip = mViewport;
    Guarded("drawing: ", [&] { Walk(Scenes::Root(), painter); });
}

Painter Renderer::Enter(const Node& node, const Painter& parentPainter) const {
    return Enter(node, parentPainter, node.mData.scale);
}

// Works on a copy, so what a node changes reaches its descendants but not its siblings. The
// transform and the rectangle are both taken from the parent's painter, whose rectangle must not
// yet be replaced when they are worked out.
Painter Renderer::Enter(const Node& node, const Painter& parentPainter, Vec2 scale) const {
    Painter painter = parentPainter;
    painter.mToWindow = parentPainter.mToWindow * node.ToParent(parentPainter.mNodeRect, scale);
    painter.mNodeRect = node.LocalRect(parentPainter.mNodeRect);
    // Depth adds up along the tree: z of 2 under z of 3 lies 5 deeper than the start. The
    // interface takes no depth from z.
    if (!painter.mIsInterface) painter.mDepth += node.mData.position.z;
    if (painter.mPreparing) {
        for (const auto& component : node.mComponents) FindSwaps(*component, *painter.mPreparing);
    }
    for (Component* component : node.PaintingComponents()) {
        if (component->mEnabled) component->Affect(painter);
    }
    return painter;
}

void Renderer::Walk(const Node& node, const Painter& parentPainter) {
    if (!node.mDrawn && !parentPainter.mPreparing) return;
    // What waits shrunk to nothing will pop in: it is made ready at its full size and at each smaller one that it
    // passes through on the way.
    if (parentPainter.mPreparing && node.mData.scale.x * node.mData.scale.y == 0) {
        // Starts from the parent's painter each time, so the octaves do not pile up from turn to
        // turn. They add to the pass's own: a pass at -1 covers -5 to -1 here.
        for (int octaves = -kOctavesBelow; octaves <= 0; ++octaves) {
            Painter painter = parentPainter;
            painter.mPreparing->octavesAbove += octaves;
            WalkEntered(node, Enter(node, painter, Vec2(1)));
        }
        return;
    }
    WalkEntered(node, Enter(node, parentPainter));
}

// Draws the node before its children, which puts them on top where depths are equal. An early
// return leaves out the whole subtree. A faded node is still prepared, since it may fade in later.
void Renderer::WalkEntered(const Node& node, Painter painter) {
    const bool isHidden = painter.mTint.a <= 0 && !painter.mPreparing;
    if (isHidden || painter.mClip.IsEmpty() || painter.mToWindow.Determinant() == 0) return;
    // Noted only past the tests above, so nodes that are turned away are not fetched ahead.
    if (!painter.mPreparing) NoteWalked(node);
    for (Component* component : node.PaintingComponents()) {
        if (component->mEnabled) component->Draw(painter);
    }
    for (const auto& child : node.mChildren) {
        // A node without anything that paints, such as a point that the rig binds things to, has nothing to draw.
        if (child->mChildren.empty() && child->PaintingComponents().empty()) continue;
        if (child->mData.active || painter.mPreparing) Walk(*child, painter);
    }
}

// Stores addresses at steps of a cache line: a node of 200 bytes would give four, at 0, 64, 128
// and 192. They may be stale by the next walk, so they may be prefetched but must not be read
// through.
void Renderer::NoteWalked(const Node& node) {
    constexpr size_t kLine = 64, kComponentLines = 2;
    const auto* start = reinterpret_cast<const std::byte*>(&node);
    for (size_t offset = 0; offset < sizeof(Node); offset += kLine) mLastWalked.push_back(start + offset);
    mLastWalked.push_back(node.mChildren.data());
    mLastWalked.push_back(static_cast<const void*>(node.PaintingComponents().data()));
    for (const Component* component : node.PaintingComponents()) {
        for (size_t line = 0; line < kComponentLines; ++line)
            mLastWalked.push_back(reinterpret_cast<const std::byte*>(component) + line * kLine);
    }
}

void Renderer::Clear() const {
    SDL_Point output;
    SDL_GetRendererOutputSize(mSdl, &output.x, &output.y);
    const SDL_Rect screen = ToSdl(mViewport);
    const Color background = Camera::Main() ? Camera::Main()->Background() : kSurround;
    const bool fillsWindow = screen.w == output.x && screen.h == output.y;
    // The clip of the last batch submitted is still set and would cut off the surround.
    SDL_RenderSetClipRect(mSdl, nullptr);
    SetDrawColor(mSdl, fillsWindow ? background : kSurround);
    SDL_RenderClear(mSdl);
    if (fillsWindow) return;
    DrawSurround(mSdl, mViewport, Vec2(output.x, output.y));
    // Comes last, because the frame's rectangles have also filled the screen's area.
    SetDrawColor(mSdl, background);
    SDL_RenderFillRect(mSdl, &screen);
}

void Renderer::Submit() {
    Clear();
    for (const Batch& batch : mBatches) {
        // A batch can be opened without getting a triangle; its first vertex may then lie past the
        // end of the list.
        if (batch.indexCount == 0) continue;
        const SDL_Rect clip = ToSdl(batch.clip);
        SDL_RenderSetClipRect(mSdl, &clip);
        // SDL keeps a blend mode with each texture, and batches may share a texture but differ in
        // mode, so it is set for every batch.
        batch.texture ? SDL_SetTextureBlendMode(batch.texture, batch.blend)
                      : SDL_SetRenderDrawBlendMode(mSdl, batch.blend);
        SDL_RenderGeometry(mSdl, batch.texture, &mVertices[batch.firstVertex], batch.vertexCount,
                           &mIndices[batch.firstIndex], batch.indexCount);
    }
}

}  // namespace gf
