/*
 * Copies a node and what hangs below it into a detached tree, then joins that tree to a parent and
 * wakes it. CopyShape creates the nodes and components and records each original with its copy;
 * CopyFields then fills the components, and Repoint turns references into the original towards the
 * copy. Hooks stay quiet until the final SyncActivity, because the copied nodes are not yet active
 * in the hierarchy. One Cloner serves one call, so its tables start empty.
 */
#include <stdexcept>
#include <unordered_map>

#include "engine/data/Fields.h"
#include "engine/scene/Event.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scheduler.h"

namespace gf {

// Copies a tree in two passes: first the nodes and components, then their fields, whose references need all the copies.
class Cloner {
public:
    Ref<Node> Instantiate(const Node& original, Node& parent) {
        std::unique_ptr<Node> tree = CopyShape(original);
        // Fields are filled before the tree joins its parent, so that Awake, raised by
        // SyncActivity below, finds them set.
        for (const auto& [from, to] : mComponents) CopyFields(*from, *to);
        Node& copy = parent.AddChild(std::move(tree));
        copy.SyncActivity();
        return &copy;
    }

private:
    std::unique_ptr<Node> CopyShape(const Node& original) {
        std::unique_ptr<Node> copy(new Node);
        copy->mData = original.mData;
        // Only this node's own share; AddChild adds the children's as they are joined. A catching
        // node with two catching leaves starts at 1 and ends at 3.
        copy->mCatchersWithin = copy->mData.catchesPointer ? 1 : 0;
        mCopies[&original] = copy.get();
        for (Component* component : original.Components()) {
            std::unique_ptr<Component> twin = Registry::CreateComponent(typeid(*component));
            if (!twin) throw std::logic_error("cannot copy the unregistered class " + component->ClassName());
            Component& attached = copy->Attach(std::move(twin));
            attached.SetEnabled(component->IsEnabled());
            mCopies[component] = &attached;
            mComponents.emplace_back(component, &attached);
        }
        for (const auto& child : original.mChildren) {
            if (!child->mDying) copy->AddChild(CopyShape(*child));
        }
        return copy;
    }

    void CopyFields(Component& from, Component& to) {
        const Fields sources = Fields::Of(from);
        const Fields targets = Fields::Of(to);
        // Fields are paired by position, so Describe must list the same ones in the same order for
        // both objects.
        for (size_t i = 0; i < sources.All().size(); ++i) {
            const Field& source = sources.All()[i];
            const Field& target = targets.All()[i];
            if (source.type->kind == FieldKind::Event) {
                // Listeners added by code belong to the original.
                target.As<Event>().Bindings() = source.As<Event>().Bindings();
            } else {
                source.type->copy(target.value, source.value);
            }
            // The value just copied still points into the original. Only the target is changed,
            // never the source.
            Repoint(target);
        }
    }

    // Records behind a pointer are shared with the original, and so left alone.
    void Repoint(const Field& field) {
        const FieldType& type = *field.type;
        switch (type.kind) {
            case FieldKind::Reference:
                // A reference to something outside the copied tree has no entry here and keeps its
                // copied value.
                if (const auto copy = mCopies.find(type.referent(field.value)); copy != mCopies.end()) {
                    type.assign(field.value, copy->second);
                }
                break;
            case FieldKind::Event:
                for (Event::Binding& binding : field.As<Event>().Bindings()) Repoint(FieldOf(binding.target));
                break;
            case FieldKind::List:
            case FieldKind::Map:
                for (size_t i = 0; i < type.size(field.value); ++i) {
                    Repoint({{}, type.elementAt(field.value, i), &type.element()});
                }
                break;
            case FieldKind::Record: {
                const Fields members = Fields::OfRecord(field);
                for (const Field& member : members.All()) Repoint(member);
                break;
            }
            default: break;
        }
    }

    std::unordered_map<const Object*, Object*> mCopies;
    std::vector<std::pair<Component*, Component*>> mComponents;
};

Ref<Node> Instantiate(const Node& original, Node* parent) {
    return Cloner().Instantiate(original, parent ? *parent : Scheduler::Get().Root());
}

}  // namespace gf
