#pragma once

#include <vector>

#include "engine/data/Enum.h"
#include "engine/scene/Component.h"

namespace gf {

// Start is the left, or the top.
enum class Justify { Start, Center, End };
GF_ENUM(Justify, Start, Center, End);

// Places the node's active children, every frame, by their scaled sizes; a text without a size counts as what it
// covers. Layout fields: justify (along the flow; center), cross (across it; center), padding ("x y"),
// grow (the node takes the size of its content along the flow: for the content of a ScrollView), keep (a hidden child
// keeps its place, so that buttons stay under the finger while a neighbour comes and goes).
class AutoLayout : public Component {
public:
    void Describe(Fields& fields) override;

    // Places the children now, for code that reads their positions before the frame ends.
    void Apply();

protected:
    struct Cell {
        Node* node;
        Rect bounds;  // Around the child's pivot.
    };

    virtual void Place(const std::vector<Cell>& cells) = 0;
    // Lines the cells up along x (axis 0) or down y (axis 1).
    void PlaceInLine(const std::vector<Cell>& cells, int axis, float gap);
    // Grows the node if asked to, and answers the rectangle inside the padding.
    Rect MakeRoom(int axis, float length);

    Justify mJustify = Justify::Center, mCross = Justify::Center;

private:
    // What a child is to the layout.
    struct Member {
        Ref<Node> node;
        bool isFloating;
        AutoLayout* inner;
    };

    void Arrange() override { Apply(); }
    // Finds them again only when the children or the components of any node have changed since.
    void FindMembers();

    Vec2 mPadding;
    bool mGrow = false;
    bool mKeep = false;
    std::vector<Member> mMembers;
    uint64_t mMembersFound = 0;
    // Kept from one frame to the next, so that placing allocates nothing.
    std::vector<Cell> mCells;
};

// Left to right. Layout field: gap.
class Row : public AutoLayout {
public:
    void Describe(Fields& fields) override;

private:
    void Place(const std::vector<Cell>& cells) override { PlaceInLine(cells, 0, mGap); }

    float mGap = 0;
};

// Top to bottom. Layout field: gap.
class Column : public AutoLayout {
public:
    void Describe(Fields& fields) override;

private:
    void Place(const std::vector<Cell>& cells) override { PlaceInLine(cells, 1, mGap); }

    float mGap = 0;
};

// Rows of equal cells; the flow is downward and starts at the top.
// Layout fields: columns, gap ("x y"), cell ("w h"; the first child's size by default).
class Grid : public AutoLayout {
public:
    Grid() { mJustify = Justify::Start; }
    void Describe(Fields& fields) override;

private:
    void Place(const std::vector<Cell>& cells) override;

    int mColumns = 3;
    Vec2 mGap, mCell;
};

// Marks a child that its parent's automatic layout leaves alone.
class Floating : public Component {};

}  // namespace gf
