#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace gf {

class ScrollView;

// The screen that owns a recycling list and knows its data.
class IReuseScrollRect {
public:
    virtual Vec2 GetItemSize() = 0;
    // Between columns and between rows. A vertical list ignores x: its items carry that space inside their width.
    virtual Vec2 GetItemGap() = 0;
    virtual int GetAllDataCount() = 0;
    // Makes the pool: `count` views under the scroll view's content. The list destroys them at its next build.
    virtual std::vector<Ref<Node>> CreateUIItems(int count) = 0;
    // Fills the pool's view `itemIndex` with the data row `dataIndex`.
    virtual void UpdateItem(int itemIndex, int dataIndex) = 0;
    // Items in a row of a vertical list.
    virtual int GetEachLineCount() = 0;

protected:
    ~IReuseScrollRect() = default;
};

// Shows a list of any length in the ScrollView on its node with a small pool of views: those that leave at one end
// are refilled at the other. It scrolls one way only. The content's pivot is at its top for a vertical list and at its
// left for a horizontal one; the views may have any pivot.
class ReuseScrollRectCtrl : public Component {
public:
    // Binds the list to a source that outlives it, and builds it.
    void InitComponent(IReuseScrollRect* source);
    // Builds the list again after its data has changed. The scroll position stays.
    void ReloadScroll();

private:
    struct ItemStruct {
        Ref<Node> transform;
        int dataIndex = -1;
    };

    void InitData();
    void InitItems(int poolSize);
    void OnScrollRectDrag(Vec2 position);
    void MoveWindow(float offset);
    void UpdateUIData(int itemIndex, int dataIndex);
    // The component of a size along the direction of scrolling.
    float Along(Vec2 size) const;
    // From the start of the content to the middle of that row's line.
    float CenterOf(int dataIndex) const;

    IReuseScrollRect* reuseScroll = nullptr;
    Ref<ScrollView> scrollRect;
    Vec2 itemSize;
    float mPitch = 0;  // From one line to the next.
    int mPerLine = 1;
    int lineCount = 0;  // Lines in the pool.
    int allDataCount = 0;

    // The pool shows consecutive rows from mHead on, row n in the view n % size.
    std::vector<ItemStruct> itemStructs;
    int mHead = 0;
};

}  // namespace gf
