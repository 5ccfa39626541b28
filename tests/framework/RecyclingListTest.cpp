/*
 * Runs a list of ten thousand rows on a handful of reused views, once vertically with three cells
 * to a line and once horizontally with one. The fixture is the list's data source: the list asks
 * it for sizes and counts, has it create the views, then tells it which view shows which row. Each
 * view is named after its row, so the tests can compute where a row belongs and look up the view
 * that should be there. The same tests run for both shapes.
 */
#include "engine/ui/ScrollView.h"
#include "framework/FrameworkTest.h"
#include "framework/widgets/ReuseScrollRectCtrl.h"

namespace gf {
namespace {

// One direction of scrolling. The pool is larger than what fits in sight: 18 views make 6 lines
// where 800 / 270 shows about 3, and 8 views serve where 900 / 210 shows about 4.3.
struct Shape {
    const char* layout;
    int perLine;
    Vec2 drag;  // Towards the end.
    size_t poolSize;
};

// Each layout finishes the opening tag that the fixture begins, then adds the content node.
const Shape kShapes[] = {
    {R"(size="600 800"><Node name="Content" anchor="fill-top" pivot="top"/>)", 3, {0, 350}, 18},
    {R"(size="900 300" horizontal="true" vertical="false"><Node name="Content" anchor="fill-left" pivot="left"/>)",
     1,
     {-350, 0},
     8},
};

class RecyclingListTest : public FrameworkTest, public IReuseScrollRect, public testing::WithParamInterface<Shape> {
protected:
    RecyclingListTest() {
        BuildScene(
            fmt::format(R"(<ScrollView name="List" class="ReuseScrollRectCtrl" {}</ScrollView>)", GetParam().layout));
        mScroll = Named<ScrollView>("List");
        mList = Named<ReuseScrollRectCtrl>("List");
        // Hands over the fixture as data source, so the overrides below are called from here on.
        mList->InitComponent(this);
        StepFrames();
    }

    Vec2 GetItemSize() override { return {200, 260}; }
    Vec2 GetItemGap() override { return {10, 10}; }
    int GetAllDataCount() override { return mCount; }
    int GetEachLineCount() override { return GetParam().perLine; }

    // The position in mViews is the itemIndex that UpdateItem later receives, so the order must be
    // kept.
    std::vector<Ref<Node>> CreateUIItems(int count) override {
        mViews.clear();
        for (int i = 0; i < count; ++i)
            mViews.push_back(Build(R"(<Node size="200 260" pivot="left"/>)", mScroll->Content()));
        return mViews;
    }

    // The name is what ties a view to its row; a view that was moved but not refilled would be
    // found under the wrong row.
    void UpdateItem(int itemIndex, int dataIndex) override {
        mViews.at(itemIndex)->SetName(std::to_string(dataIndex));
        mFilled.push_back(dataIndex);
        ++mFills;
    }

    // Every row whose cell is in sight must have a view there. Answers the last of them.
    int CheckRowsInSight() {
        const Rect content = mScroll->Content()->ScreenRect();
        int last = -1;
        for (int row = 0; row < mCount; ++row) {
            const int line = row / 3;
            const Vec2 center = mScroll->IsVertical()
                                    ? Vec2(content.min.x + 100 + row % 3 * 200, content.max.y - 130 - line * 270)
                                    : Vec2(content.min.x + 100 + row * 210, content.Center().y);
            const Rect cell{center - GetItemSize() / 2.0f, center + GetItemSize() / 2.0f};
            if (cell.Intersection(mScroll->GetNode().ScreenRect()).IsEmpty()) continue;
            const Ref<Node> view = mScroll->Content()->Find(std::to_string(row));
            EXPECT_TRUE(view && glm::distance(view->ScreenRect().Center(), center) < 1) << "row " << row;
            last = row;
        }
        return last;
    }

    // Drags 700 units across the centre, forwards for 1 and back for -1. The rows are checked on
    // each of the 20 frames after it, while the list may still be gliding.
    void Swipe(float direction) {
        const Vec2 center = mScroll->GetNode().ScreenRect().Center(), half = GetParam().drag * direction;
        Drag(center - half, center + half);
        for (int frame = 0; frame < 20; ++frame) {
            StepFrames();
            CheckRowsInSight();
        }
    }

    // Stops leftover speed first, so that it cannot carry the list off the target. The vertical
    // position runs from 1 at the top to 0 at the bottom, hence 1 - progress.
    void JumpTo(float progress) {
        mScroll->StopMovement();
        mScroll->SetNormalizedPosition({progress, 1 - progress});
        StepFrames();
    }

    int mCount = 10'000, mFills = 0;
    Ref<ScrollView> mScroll;
    Ref<ReuseScrollRectCtrl> mList;
    std::vector<Ref<Node>> mViews;
    std::vector<int> mFilled;
};

TEST_P(RecyclingListTest, TenThousandRowsScrollThroughASmallPool) {
    for (int swipe = 0; swipe < 3; ++swipe) Swipe(1);
    // A row number beyond the pool size proves that views have been reused.
    EXPECT_GT(CheckRowsInSight(), static_cast<int>(GetParam().poolSize));

    mFills = 0;
    JumpTo(1);
    EXPECT_EQ(CheckRowsInSight(), 9'999);
    // Each view is filled once for its final row; the thousands of rows jumped over cost nothing.
    EXPECT_EQ(mFills, static_cast<int>(GetParam().poolSize));

    // Going back, the rows are filled as they come into sight: each one below the last.
    mFilled.clear();
    for (int swipe = 0; swipe < 3; ++swipe) Swipe(-1);
    EXPECT_LT(CheckRowsInSight(), 9'990);
    EXPECT_GT(mFilled.size(), GetParam().poolSize);
    EXPECT_TRUE(std::ranges::is_sorted(mFilled, std::greater<>())) << testing::PrintToString(mFilled);
    EXPECT_EQ(mScroll->Content()->ChildCount(), static_cast<int>(GetParam().poolSize));
}

TEST_P(RecyclingListTest, ARebuildKeepsThePositionAndShowsItsRows) {
    JumpTo(0.5f);
    const int before = CheckRowsInSight();
    // The content gets one line shorter in either shape, but the rows in sight must stay the same.
    --mCount;
    mList->ReloadScroll();
    StepFrames();
    EXPECT_EQ(CheckRowsInSight(), before);

    // Far shorter than where it stood: it lands on the new end at once.
    for (const int count : {40, 2, 0}) {
        mCount = count;
        mList->ReloadScroll();
        StepFrames();
        // For an empty list this expects -1, which is what CheckRowsInSight gives when it finds no
        // row.
        EXPECT_EQ(CheckRowsInSight(), count - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(BothWays, RecyclingListTest, testing::ValuesIn(kShapes),
                         [](const auto& shape) { return shape.param.perLine > 1 ? "Vertical" : "Horizontal"; });

}  // namespace
}  // namespace gf
