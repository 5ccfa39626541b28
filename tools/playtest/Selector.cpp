/*
 * Turns a textual selector into scene nodes by walking the tree afresh on each call, keeping
 * nothing in between. Select cuts the selector into terms, and Narrow runs each term over the
 * nodes that the one before it left, with Matches judging one node against one term. DescribeTree
 * reads labels and bindings through the same helpers as the matching, so the two agree. DrawnRect
 * stands apart and measures what a node and its children cover.
 */
#include "playtest/Selector.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace gf {
namespace {

bool IsShown(const Node& node) {
    return node.IsActiveInHierarchy() && !node.IsDying();
}

std::span<const Event::Binding> BindingsOf(const Node& node) {
    if (Button* button = node.GetComponent<Button>()) return button->Clicked().Bindings();
    if (Toggle* toggle = node.GetComponent<Toggle>()) return toggle->Changed().Bindings();
    return {};
}

// As the player reads it: without colour tags.
std::string LabelOf(const Node& node) {
    const Text* text = node.GetComponent<Text>();
    std::string label = text ? Strings::ReplaceAll(text->GetText(), "</color>", "") : "";
    // The search resumes where it erased, so tags in a row all go: one at 0 with its bracket at 10
    // loses 11 characters. An opening tag without a closing bracket ends the loop and stays in the
    // label.
    for (size_t tag = 0; (tag = label.find("<color=", tag)) != label.npos && label.find('>', tag) != label.npos;) {
        label.erase(tag, label.find('>', tag) - tag + 1);
    }
    return Strings::ReplaceAll(label, "\u200b", "");
}

bool HasClass(const Node& node, std::string_view name) {
    // The mangled name holds the plain one, which spares unmangling nearly all of them.
    return std::ranges::any_of(node.Components(), [name](const Component* component) {
        return std::string_view(typeid(*component).name()).find(name) != name.npos && component->ClassName() == name;
    });
}

bool Matches(const Node& node, std::string_view term) {
    if (term.starts_with('"')) return LabelOf(node).find(term.substr(1, term.size() - 2)) != std::string::npos;
    if (!term.starts_with('@')) return node.Name() == term || HasClass(node, term);
    return std::ranges::any_of(BindingsOf(node), [word = term.substr(1)](const Event::Binding& binding) {
        return binding.text == word || binding.handler == word;
    });
}

void CollectBelow(const Node& parent, std::string_view term, std::vector<Ref<Node>>& found) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Node* child = parent.Child(i);
        // A hidden node takes its whole subtree with it, while a match is still searched below, so
        // a node and its descendant can both be picked.
        if (!IsShown(*child)) continue;
        // Scopes may lie inside one another, and the inner one's nodes would then be found twice
        // and shift the index.
        if (Matches(*child, term) && std::ranges::find(found, child, &Ref<Node>::Get) == found.end())
            found.emplace_back(child);
        CollectBelow(*child, term, found);
    }
}

std::vector<Ref<Node>> Narrow(const std::vector<Ref<Node>>& scopes, std::string_view term) {
    std::optional<long long> index;
    if (const size_t bracket = term.rfind('['); term.ends_with(']') && bracket != term.npos) {
        // For "Row[2]" the bracket is at 3 and the size is 6, so one character from position 4 is
        // read, and "Row" is left as the term.
        index = Strings::ToInteger(term.substr(bracket + 1, term.size() - bracket - 2));
        term = term.substr(0, bracket);
    }
    std::vector<Ref<Node>> found;
    for (const Node* scope : scopes) CollectBelow(*scope, term, found);
    if (!index) return found;
    // The index counts from 0 over the matches of all scopes together, not within each; one out of
    // range picks nothing.
    return *index >= 0 && *index < std::ssize(found) ? std::vector{found[*index]} : std::vector<Ref<Node>>();
}

}  // namespace

std::vector<Ref<Node>> Select(std::string_view selector) {
    constexpr std::string_view kBelow = " > ";
    std::vector<Ref<Node>> found{&Scenes::Root()};
    // A separator means anywhere below, not only a direct child. "Pop > PopRoot" first searches
    // the root for Pop, drops 6 characters, then searches below Pop for PopRoot; by then end is
    // npos and the loop stops.
    for (size_t end = 0; end != selector.npos; selector.remove_prefix(end == selector.npos ? 0 : end + kBelow.size())) {
        end = selector.find(kBelow);
        found = Narrow(found, Strings::Trim(selector.substr(0, end)));
    }
    return found;
}

std::string DescribeTree(const Node& root, int depth) {
    std::string text = std::string(static_cast<size_t>(depth), ' ') + root.Name();
    for (const Component* component : root.Components()) {
        if (component->ClassName() != root.Name()) text += " :" + component->ClassName();
    }
    for (const Event::Binding& binding : BindingsOf(root))
        text += " @" + (binding.text.empty() ? binding.handler : binding.text);
    if (root.GetComponent<Text>()) text += fmt::format(" \"{}\"", LabelOf(root));
    const Rect rect = root.ScreenRect();
    text += fmt::format(" ({:.0f} {:.0f}, {:.0f}x{:.0f})\n", rect.Center().x, rect.Center().y, rect.Size().x,
                        rect.Size().y);
    for (const Node* child : root.Children()) {
        if (IsShown(*child)) text += DescribeTree(*child, depth + 1);
    }
    return text;
}

Rect DrawnRect(const Node& node) {
    Rect drawn = node.ScreenRect();
    // A text without a size of its own is as large as its letters.
    if (const Ref<Text> text = node.GetComponent<Text>(); text && drawn.IsEmpty())
        drawn = node.ToScreen().Apply(text->Bounds());
    // So is a picture without one as large as its sprite, as a fight's world draws them.
    if (const Ref<Image> image = node.GetComponent<Image>(); image && image->GetSprite() && drawn.IsEmpty()) {
        // The pivot is the origin: a size of 100x40 with a pivot of (0.5, 0) spans (-50, 0) to
        // (50, 40).
        const Vec2 size = image->NativeSize();
        drawn = node.ToScreen().Apply(Rect{-size * node.Pivot(), size * (Vec2(1) - node.Pivot())});
    }
    for (const Ref<Node>& child : node.Children()) {
        if (!child->IsActive()) continue;
        const Rect inner = DrawnRect(*child);
        // An empty rectangle still has a position, and joining it would stretch the result to
        // there.
        if (inner.IsEmpty()) continue;
        drawn = drawn.IsEmpty() ? inner : Rect{glm::min(drawn.min, inner.min), glm::max(drawn.max, inner.max)};
    }
    return drawn;
}

}  // namespace gf
