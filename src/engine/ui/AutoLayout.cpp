/*
 * Positions a node's children in a row, a column or a grid. Apply refreshes the cached list of
 * children, turns those that take part into cells, and hands the cells to the subclass's Place.
 * Place first measures its content and calls MakeRoom, which may resize the node, and only then
 * sets the children's local positions. That order matters, because the spare space is taken from
 * the rectangle that MakeRoom answers.
 */
#include "engine/ui/AutoLayout.h"

#include "engine/data/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace gf {
namespace {

// Layouts are worked out with y down, so that both axes flow the same way.
const Vec2 kFlow{1, -1};

// Start gives 0, Center 0.5 and End 1: the part of the spare space that goes before the content.
// This relies on the order of the enum.
float Share(Justify justify) {
    return static_cast<float>(justify) / 2;
}

Vec2 TopLeft(const Rect& rect) {
    return {rect.min.x, rect.max.y};
}

Rect BoundsOf(const Node& node) {
    Rect bounds = node.LocalRect();
    if (const Text* text = bounds.IsEmpty() ? node.GetComponent<Text>().Get() : nullptr) {
        const Rect letters = text->Bounds();
        for (int axis = 0; axis < 2; ++axis) {
            // Only an axis without a size takes the letters' extent, so a text with a fixed width
            // and no height keeps its width.
            if (bounds.Size()[axis] > 0) continue;
            bounds.min[axis] = letters.min[axis];
            bounds.max[axis] = letters.max[axis];
        }
    }
    // Only the scale is applied: the position is what the layout is about to set, and a child's
    // rotation does not count.
    return Affine{{node.LocalScale().x, 0}, {0, node.LocalScale().y}, {}}.Apply(bounds);
}

}  // namespace

void AutoLayout::Describe(Fields& fields) {
    fields.AddAll("justify, cross, padding, grow, keep", mJustify, mCross, mPadding, mGrow, mKeep);
}

void AutoLayout::Apply() {
    FindMembers();
    mCells.clear();
    for (const Member& member : mMembers) {
        Node* child = member.node.Get();
        if ((!child->IsActive() && !mKeep) || child->IsDying() || member.isFloating) continue;
        // A growing layout's size is known only after its own pass.
        if (member.inner && member.inner->mGrow) member.inner->Apply();
        mCells.push_back({child, BoundsOf(*child)});
    }
    Place(mCells);
}

void AutoLayout::FindMembers() {
    const Node& node = GetNode();
    // The counts are compared first, so that the loop below never reads past the end of mMembers.
    bool isKnown = mMembersFound == Node::ComponentChanges() && std::ssize(mMembers) == node.ChildCount();
    for (int i = 0; isKnown && i < node.ChildCount(); ++i) isKnown = mMembers[i].node.Get() == node.Child(i).Get();
    if (isKnown) return;
    mMembers.clear();
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node* child = node.Child(i);
        mMembers.push_back(
            {child, child->GetComponent<Floating>() != nullptr, child->GetComponent<AutoLayout>().Get()});
    }
    mMembersFound = Node::ComponentChanges();
}

Rect AutoLayout::MakeRoom(int axis, float length) {
    if (mGrow) {
        Vec2 size = GetNode().Size();
        // Only the flow axis is resized. Padding counts on both sides: a length of 320 with a
        // padding of 20 makes 360.
        size[axis] = length + 2 * mPadding[axis];
        GetNode().SetSize(size);
    }
    const Rect rect = GetNode().LocalRect();
    return {rect.min + mPadding, rect.max - mPadding};
}

void AutoLayout::PlaceInLine(const std::vector<Cell>& cells, int axis, float gap) {
    // Starting at minus one gap leaves gaps only between cells: three cells of 100 with a gap of
    // 10 give -10 + 330 = 320.
    float length = cells.empty() ? 0 : -gap;
    for (const Cell& cell : cells) length += cell.bounds.Size()[axis] + gap;
    const Rect room = MakeRoom(axis, length);
    float along = (room.Size()[axis] - length) * Share(mJustify);
    for (const Cell& cell : cells) {
        Vec2 offset = (room.Size() - cell.bounds.Size()) * Share(mCross);
        offset[axis] = along;
        // A position places the pivot, so the bounds' own corner is subtracted to bring the
        // child's top left, not its pivot, to the offset.
        cell.node->SetLocalPosition(TopLeft(room) + offset * kFlow - TopLeft(cell.bounds));
        along += cell.bounds.Size()[axis] + gap;
    }
}

void Row::Describe(Fields& fields) {
    AutoLayout::Describe(fields);
    fields.Add("gap", mGap);
}

void Column::Describe(Fields& fields) {
    AutoLayout::Describe(fields);
    fields.Add("gap", mGap);
}

void Grid::Describe(Fields& fields) {
    AutoLayout::Describe(fields);
    fields.AddAll("columns, gap, cell", mColumns, mGap, mCell);
}

void Grid::Place(const std::vector<Cell>& cells) {
    const int count = static_cast<int>(cells.size());
    const int columns = std::max(mColumns, 1);
    const Vec2 cell = mCell != Vec2() || cells.empty() ? mCell : cells.front().bounds.Size();
    const Vec2 pitch = cell + mGap;
    // The division rounds up: 7 cells in 3 columns need (7 + 2) / 3 = 3 rows. Without cells the
    // height would be minus one gap, hence the floor of zero.
    const Vec2 whole = glm::max(pitch * Vec2(columns, (count + columns - 1) / columns) - mGap, Vec2());
    const Rect room = MakeRoom(1, whole.y);
    // The centre of the first cell, which is why half a cell is added. Here the flow is y, so
    // justify acts on y and cross on x.
    const Vec2 first = (room.Size() - whole) * Vec2(Share(mCross), Share(mJustify)) + cell * 0.5f;
    for (int i = 0; i < count; ++i) {
        const Vec2 center = TopLeft(room) + (first + pitch * Vec2(i % columns, i / columns)) * kFlow;
        cells[i].node->SetLocalPosition(center - cells[i].bounds.Center());
    }
}

}  // namespace gf
