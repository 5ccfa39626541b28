/*
 * Builds node trees from layout files and keeps the finished roots as templates. Build expands the
 * elements into recipes and fills one node from each, parents before children. References and
 * events are only noted in mLinks on the way, because the nodes they name may not exist yet. Link
 * resolves them afterwards, so it must follow Build on the same builder. Resolving can load
 * further templates through LoadTemplate, which runs a builder of its own for each layout.
 */
#include "engine/layout/LayoutBuilder.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/layout/NodeAttributes.h"
#include "engine/scene/Event.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Image.h"

namespace gf {
namespace {

// By lower-case path.
std::unordered_map<std::string, Ref<Node>>& Templates() {
    static std::unordered_map<std::string, Ref<Node>> templates;
    return templates;
}

// Sets a reference, or appends to a list of them.
bool BindTo(const Field& field, Node& node) {
    const FieldType& type = *field.type;
    if (type.kind == FieldKind::Reference) return AssignNodeOrComponent(field, node);
    if (type.kind != FieldKind::List) return false;
    const size_t count = type.size(field.value);
    type.resize(field.value, count + 1);
    // The list must grow first, as the new element is what the node gets bound to. If it cannot
    // hold the node, the list shrinks back to its old size and the caller looks elsewhere.
    const bool bound = BindTo({field.name, type.elementAt(field.value, count), &type.element()}, node);
    if (!bound) type.resize(field.value, count);
    return bound;
}

}  // namespace

void LayoutBuilder::Build(const XmlFile& file, Node& root) {
    const LayoutElement element = RootOfLayout(file);
    const std::vector<NodeRecipe> recipes = ExpandElement(element);
    if (recipes.size() != 1) element.Fail("a layout has exactly one root");
    Fill(recipes.front(), root);
}

// The order matters. Components come first because the fields belong to them, and attributes
// follow the setting elements, so an attribute wins over an element for the same field. Children
// come last: their binds look for fields on the nodes above, and ReadSettingElements must already
// have marked the elements that are not children.
void LayoutBuilder::Fill(const NodeRecipe& recipe, Node& node) {
    AddComponents(recipe, node);
    for (const LayoutElement& layer : recipe.layers) ReadSettingElements(layer, node);
    SetFields(recipe, node);
    ApplyNodeAttributes(recipe, node);
    // Every bind and id among the attributes counts here, while SetFields takes just one attribute
    // per name. An id goes into the scope that its attribute came from, so it has to be unique
    // only there.
    for (const LayoutAttribute& attribute : recipe.attributes) {
        if (attribute.name == "bind") Bind(attribute, node);
        if (attribute.name == "id" && !attribute.origin.scope->ids->emplace(attribute.value, &node).second) {
            attribute.origin.Fail("the id " + attribute.value + " is taken");
        }
    }
    for (const LayoutElement& source : recipe.childSources) BuildChildren(source, node);
}

void LayoutBuilder::AddComponents(const NodeRecipe& recipe, Node& node) {
    if (!recipe.className.empty()) AddComponent(recipe.className, recipe.layers.front(), node);
    for (const LayoutAttribute& attribute : recipe.attributes) {
        if (attribute.name != "class") continue;
        for (const std::string_view name : Strings::Words(attribute.value)) {
            // A class named more than once in the attributes, or already added as the recipe's
            // own, is attached a single time.
            if (!node.GetComponent(name)) AddComponent(name, attribute.origin, node);
        }
    }
}

Component& LayoutBuilder::AddComponent(std::string_view className, const LayoutElement& origin, Node& node) {
    std::unique_ptr<Component> component = Registry::CreateComponent(className);
    if (!component) origin.Fail(fmt::format("there is no class or kit template {}", className));
    return node.Attach(std::move(component));
}

// A child element is an Add, a field of some component, or else a child node, which is left for
// BuildChildren. Fields are looked up anew for each element, so one may set a field of a component
// that an Add above it brought in.
void LayoutBuilder::ReadSettingElements(const LayoutElement& layer, Node& node) {
    for (const LayoutElement& child : layer.Children()) {
        if (child.xml.name() == std::string_view("Add")) {
            Component& added = AddComponent(child.Substitute(child.xml.attribute("class").value()), child, node);
            ReaderFor(child, node).ReadMembers(FieldsOf(added), child.xml);
        } else if (const Field* field = FindField(node, child.xml.name())) {
            ReaderFor(child, node).ReadElement(*field, child.xml);
        } else {
            continue;
        }
        mSettingElements.insert(child.xml);
    }
}

void LayoutBuilder::SetFields(const NodeRecipe& recipe, Node& node) {
    const LayoutAttribute* click = recipe.Find("click");
    // Done before the loop, which fails on a name that no component has. A click attribute thus
    // gives the node a Button unless a component already has such a field.
    if (click && !FindField(node, "click")) AddComponent("Button", click->origin, node);
    for (const LayoutAttribute& attribute : recipe.attributes) {
        // When a name occurs more than once, only the attribute that Find picks is read.
        if (IsNodeAttribute(attribute.name) || recipe.Find(attribute.name) != &attribute) continue;
        const Field* field = FindField(node, attribute.name);
        if (!field) attribute.origin.Fail("nothing on this node has the field " + attribute.name);
        ForgetLinksInto(*field);
        ReaderFor(attribute.origin, node).ReadText(*field, attribute.value, attribute.origin.xml);
    }
}

// A list that is set a second time has new elements, and the links into the old ones would dangle.
void LayoutBuilder::ForgetLinksInto(const Field& field) {
    if (field.type->kind != FieldKind::List) return;
    for (size_t i = 0; i < field.type->size(field.value); ++i) {
        // Links are matched by the address of the element, so this must run before the list is
        // read again and its elements may move.
        const void* element = field.type->elementAt(field.value, i);
        std::erase_if(mLinks, [element](const PendingLink& link) { return link.field.value == element; });
    }
}

void LayoutBuilder::Bind(const LayoutAttribute& attribute, Node& node) {
    for (const std::string_view name : Strings::Words(attribute.value)) {
        // A successful test has already stored the node, so the search must stop at the first
        // owner that answers true. An owner whose field cannot hold the node is passed over.
        const auto bindsOn = [&](const Node& owner) {
            const Field* field = FindField(owner, name);
            return field && BindTo(*field, node);
        };
        Node* owner = node.Parent();
        while (owner && !bindsOn(*owner)) owner = owner->Parent();
        // The node's own fields are tried only after every ancestor has failed.
        if (!owner && !bindsOn(node)) {
            attribute.origin.Fail(fmt::format("nothing above has a field {} that can hold this node", name));
        }
    }
}

void LayoutBuilder::BuildChildren(const LayoutElement& source, Node& parent) {
    for (const LayoutElement& child : source.Children()) {
        if (mSettingElements.contains(child.xml)) continue;
        if (child.xml.name() == std::string_view("Slot")) {
            // A Slot makes no node itself: the children of the element that uses this file are
            // built in its place, under the same parent. In a file that nothing uses, it adds
            // nothing.
            if (child.scope->user.scope) BuildChildren(child.scope->user, parent);
            continue;
        }
        // One element can expand into several sibling nodes. Each is created under its parent
        // before it is filled, since Bind climbs through Parent.
        for (const NodeRecipe& recipe : ExpandElement(child)) Fill(recipe, *Node::Create({}, &parent));
    }
}

void LayoutBuilder::Link() {
    for (const PendingLink& link : mLinks) {
        if (link.field.type->kind == FieldKind::Event) {
            LinkEvent(link);
        } else if (!AssignNodeOrComponent(link.field, Resolve(link.text, link))) {
            link.origin.Fail(fmt::format("{} has nothing that {} can hold", link.text, link.field.name));
        }
    }
}

// Takes an id, an id with a path below it, or the path of a template. "#panel/icon" finds the id
// panel and then icon under it, and "#/icon" starts from the node that holds the link.
Node& LayoutBuilder::Resolve(std::string_view reference, const PendingLink& link) {
    Node* node = nullptr;
    if (reference.starts_with('#')) {
        const size_t slash = reference.find('/');
        // Without a slash the count is still huge, and substr cuts it to the rest of the text.
        const std::string_view id = reference.substr(1, slash - 1);
        if (id.empty()) node = link.owner;
        // A template sees the ids of the files that use it, since its parameters may name them.
        for (const LayoutScope* scope = link.origin.scope.get(); scope && !node; scope = scope->user.scope.get()) {
            if (const auto found = scope->ids->find(id); found != scope->ids->end()) node = found->second;
        }
        if (node && slash != reference.npos) node = node->Find(reference.substr(slash + 1));
    } else {
        node = Assets::LoadTemplate(reference);
    }
    if (!node) link.origin.Fail(fmt::format("there is no {}", reference));
    return *node;
}

void LayoutBuilder::LinkEvent(const PendingLink& link) {
    std::vector<Event::Binding>& bindings = link.field.As<Event>().Bindings();
    // The text replaces whatever bindings the event already had.
    bindings.clear();
    for (const std::string_view piece : Strings::Split(link.text, ';')) {
        const std::string_view call = Strings::Trim(piece);
        if (call.empty()) continue;
        const std::string_view head = Strings::Words(call).front();
        // The last dot separates the target from the handler, so "#panel.Hide now" gives the
        // target #panel, the handler Hide and the text now. With no dot, npos + 1 wraps to 0 and
        // the whole head is the handler, looked for from the link's own node.
        const size_t dot = head.rfind('.');
        const std::string_view handler = head.substr(dot + 1);
        Component* target =
            FindHandlerOwner(dot == head.npos ? *link.owner : Resolve(head.substr(0, dot), link), handler);
        if (!target) link.origin.Fail(fmt::format("there is no handler {}", head));
        const std::string_view text = Strings::Trim(call.substr(head.size()));
        // A handler that lists no words takes any text. One that lists some must get exactly one
        // of them, so leaving the text out fails too unless an empty word is listed.
        const std::span<const std::string_view> words = FieldsOf(*target).WordsOf(handler);
        if (!words.empty() && std::ranges::find(words, text) == words.end())
            link.origin.Fail(fmt::format("{} takes no word {}", head, text));
        bindings.push_back({target, std::string(handler), std::string(text)});
    }
}

const Fields& LayoutBuilder::FieldsOf(Component& component) {
    // Describe runs once per component, and later lookups by this builder reuse the result.
    const auto [entry, isNew] = mFields.try_emplace(&component);
    if (isNew) component.Describe(entry->second);
    return entry->second;
}

const Field* LayoutBuilder::FindField(const Node& node, std::string_view name) {
    for (Component* component : node.Components()) {
        if (const Field* field = FieldsOf(*component).Find(name)) return field;
    }
    return nullptr;
}

// Unlike FindField, this climbs to the ancestors, so a call on a button can reach a handler on the
// panel around it, with the nearest node winning.
Component* LayoutBuilder::FindHandlerOwner(const Node& node, std::string_view handler) {
    for (Component* component : node.Components()) {
        if (FieldsOf(*component).FindHandler(handler)) return component;
    }
    return node.Parent() ? FindHandlerOwner(*node.Parent(), handler) : nullptr;
}

XmlReader LayoutBuilder::ReaderFor(const LayoutElement& origin, Node& owner) {
    // Both closures hold the scope by value, as the link outlives this call and needs it to look
    // up ids and report errors. The owner is held by reference and must live until Link has run.
    const auto link = [this, scope = origin.scope, &owner](const Field& field, std::string text,
                                                           const pugi::xml_node& where) {
        mLinks.push_back({field, std::move(text), {where, scope}, &owner});
    };
    const auto substitute = [scope = origin.scope](std::string_view text, const pugi::xml_node& where) {
        return LayoutElement{where, scope}.Substitute(text);
    };
    return XmlReader(*origin.scope->file, link, substitute);
}

void ForgetTemplate(std::string_view path) {
    // Only the table's entry goes: the node is not destroyed here, and the next load builds a new
    // one.
    Templates().erase(Strings::ToLowerAscii(path));
}

Ref<Node> Assets::LoadTemplate(std::string_view path) {
    auto& templates = Templates();
    // Paths that differ only in ASCII case share one template.
    const std::string key = Strings::ToLowerAscii(path);
    if (const auto found = templates.find(key); found != templates.end()) return found->second;
    const XmlFile* file = XmlFile::Load(AssetKind::Xml, path);
    // A sprite is tried only when there is no layout at the path. It becomes a template of one
    // node with a SpriteRenderer, and null means that neither was found.
    const Sprite sprite = file ? Sprite() : Sprite::Load(path);
    if (!file && !sprite) return nullptr;

    // Known before it is linked, so that templates may refer to each other.
    const Ref<Node> root = templates[key] = Node::Create(sprite.Name(), &Scheduler::Get().Library());
    if (!file) {
        root->AddComponent<SpriteRenderer>()->SetSprite(sprite);
        return root;
    }
    try {
        LayoutBuilder builder;
        builder.Build(*file, *root);
        builder.Link();
    } catch (...) {
        // The entry was made before building, so it has to go, or the next load would return the
        // half-built root instead of trying again.
        templates.erase(key);
        root->Destroy();
        throw;
    }
    return root;
}

}  // namespace gf
