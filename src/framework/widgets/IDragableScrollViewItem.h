#pragma once

#include "engine/scene/Node.h"

namespace gf {

class ScrollView;

// An item of a horizontal list that a mostly vertical drag lifts out of it. Any other drag scrolls the list.
class IDragableScrollViewItem : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Awake() override { InitializeData(); }

    virtual void InitializeData();
    virtual void OnBeginDrag(const Pointer& pointer);
    virtual void OnDrag(const Pointer& pointer);
    virtual void OnEndDrag(const Pointer& pointer);

    virtual void OnItemBeginDrag(const Pointer& pointer);
    virtual void OnItemDrag(const Pointer& pointer) { SetDraggedPosition(pointer); }
    virtual void OnItemEndDrag(const Pointer& pointer);
    virtual void SetDraggedPosition(const Pointer& pointer);

    // Hold the item during the drag and after it.
    Ref<Node> DragParent, OriginParent;
    Ref<ScrollView> Scroll;

private:
    void PassToList(UiEvent event, const Pointer& pointer);

    bool mIsDragItem = false;
};

}  // namespace gf
