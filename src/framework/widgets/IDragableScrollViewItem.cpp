#include "framework/widgets/IDragableScrollViewItem.h"

#include <cmath>

#include "engine/data/Fields.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"

namespace gf {

void IDragableScrollViewItem::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, DragParent, OriginParent, Scroll);
}

void IDragableScrollViewItem::Awake() {
    Input::SetMultiTouch(false);
    GetNode().SetCatchesPointer(true);
    Route(UiEvent::BeginDrag, &IDragableScrollViewItem::OnItemBeginDrag);
    Route(UiEvent::Drag, &IDragableScrollViewItem::OnItemDrag);
    Route(UiEvent::EndDrag, &IDragableScrollViewItem::OnItemEndDrag);
}

void IDragableScrollViewItem::Route(UiEvent event, ItemHandler onItem) {
    Listen(event, [this, event, onItem](const Pointer& pointer) {
        if (event == UiEvent::BeginDrag) mIsDragItem = std::abs(pointer.delta.x) < std::abs(pointer.delta.y);
        if (mIsDragItem) {
            (this->*onItem)(pointer);
        } else if (Scroll) {
            Input::Deliver(Scroll->GetNode(), event, pointer);
        }
    });
}

void IDragableScrollViewItem::OnItemBeginDrag(const Pointer& pointer) {
    GetNode().SetParent(DragParent);
    SetDraggedPosition(pointer);
}

void IDragableScrollViewItem::OnItemEndDrag(const Pointer&) {
    GetNode().SetParent(OriginParent);
    GetNode().SetAnchoredPosition({});
}

void IDragableScrollViewItem::SetDraggedPosition(const Pointer& pointer) {
    GetNode().SetWorldPosition(pointer.position);
}

}  // namespace gf
