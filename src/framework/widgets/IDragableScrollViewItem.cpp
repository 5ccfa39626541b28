/*
 * Chooses at the start of each drag whether the item or the list follows the pointer, and sticks
 * to that choice until the next drag begins. A mostly vertical drag moves the item under
 * DragParent and returns it to OriginParent at the end. Any other drag is handed on, event by
 * event, to the node of Scroll.
 */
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

void IDragableScrollViewItem::InitializeData() {
    Input::SetMultiTouch(false);
    GetNode().SetCatchesPointer(true);
    Listen(UiEvent::BeginDrag, [this](const Pointer& pointer) { OnBeginDrag(pointer); });
    Listen(UiEvent::Drag, [this](const Pointer& pointer) { OnDrag(pointer); });
    Listen(UiEvent::EndDrag, [this](const Pointer& pointer) { OnEndDrag(pointer); });
}

void IDragableScrollViewItem::OnBeginDrag(const Pointer& pointer) {
    // A tie goes to the list: a delta of (3, -5) lifts the item, while (4, 4) scrolls.
    mIsDragItem = std::abs(pointer.delta.x) < std::abs(pointer.delta.y);
    mIsDragItem ? OnItemBeginDrag(pointer) : PassToList(UiEvent::BeginDrag, pointer);
}

void IDragableScrollViewItem::OnDrag(const Pointer& pointer) {
    mIsDragItem ? OnItemDrag(pointer) : PassToList(UiEvent::Drag, pointer);
}

void IDragableScrollViewItem::OnEndDrag(const Pointer& pointer) {
    mIsDragItem ? OnItemEndDrag(pointer) : PassToList(UiEvent::EndDrag, pointer);
}

void IDragableScrollViewItem::PassToList(UiEvent event, const Pointer& pointer) {
    // Without a Scroll, a drag that is not the item's own has no effect.
    if (Scroll) Input::Deliver(Scroll->GetNode(), event, pointer);
}

void IDragableScrollViewItem::OnItemBeginDrag(const Pointer& pointer) {
    GetNode().SetParent(DragParent);
    SetDraggedPosition(pointer);
}

void IDragableScrollViewItem::OnItemEndDrag(const Pointer&) {
    GetNode().SetParent(OriginParent);
    // Wherever it was dropped, the item goes back to its anchor in OriginParent.
    GetNode().SetAnchoredPosition({});
}

void IDragableScrollViewItem::SetDraggedPosition(const Pointer& pointer) {
    GetNode().SetWorldPosition(pointer.position);
}

}  // namespace gf
