#pragma once

#include "engine/scene/Node.h"

namespace gf {

class ScrollView;

// An item of a horizontal list that a mostly vertical drag lifts out of it. Any other drag scrolls the list.
class IDragableScrollViewItem : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Awake() override;

    virtual void OnItemBeginDrag(const Pointer& pointer);
    virtual void OnItemDrag(const Pointer& pointer) { SetDraggedPosition(pointer); }
    virtual void OnItemEndDrag(const Pointer& pointer);
    virtual void SetDraggedPosition(const Pointer& pointer);

    // Hold the item during the drag and after it.
    Ref<Node> DragParent, OriginParent;
    Ref<ScrollView> Scroll;

private:
    using ItemHandler = void (IDragableScrollViewItem::*)(const Pointer&);
    void Route(UiEvent event, ItemHandler onItem);

    bool mIsDragItem = false;
};

}  // namespace gf
