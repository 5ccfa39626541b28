/*
 * Walks the fields of a component or record and collects the nodes they refer to that lie outside
 * the scene's tree. Records, containers and pointers are followed recursively until a reference is
 * reached. A node found this way is noted but not searched itself.
 */
#include "engine/scene/TemplateFinder.h"

#include "engine/scene/Scenes.h"

namespace gf {
namespace {

// A template lies outside the scene's tree.
bool IsTemplate(const Node& node) {
    const Node* top = &node;
    while (const Ref<Node> parent = top->Parent()) top = parent.Get();
    return top != &Scenes::Root();
}

}  // namespace
void TemplateFinder::Search(const Field& field) {
    const FieldType& type = *field.type;
    switch (type.kind) {
        case FieldKind::Record: {
            // Records can lead back to themselves through pointers; stopping at a known address
            // ends the recursion.
            if (!mSeen.insert(field.value).second) return;
            const Fields members = Fields::OfRecord(field);
            for (const Field& member : members.All()) Search(member);
            break;
        }
        case FieldKind::List:
        case FieldKind::Map:
            for (size_t i = 0; i < type.size(field.value); ++i) {
                Search({{}, type.elementAt(field.value, i), &type.element()});
            }
            break;
        case FieldKind::Pointer:
            // A null pointer has nothing to search.
            if (void* target = type.target(field.value)) Search({{}, target, &type.element()});
            break;
        case FieldKind::Reference: Note(type.referent(field.value)); break;
        default: break;
    }
}

void TemplateFinder::Search(const Component& component) {
    // Describing changes nothing.
    const Fields fields = Fields::Of(const_cast<Component&>(component));
    for (const Field& field : fields.All()) Search(field);
}

void TemplateFinder::Note(Object* referent) {
    Node* node = dynamic_cast<Node*>(referent);
    // A reference to a component counts as one to its node, so both forms yield a single entry.
    if (auto* component = dynamic_cast<Component*>(referent)) node = &component->GetNode();
    if (node && IsTemplate(*node) && mSeen.insert(node).second) found.emplace_back(node);
}

}  // namespace gf
