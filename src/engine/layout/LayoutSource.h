#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/XmlFile.h"

namespace gf {

struct LayoutScope;

// An element of a layout, with what its `$names` and `#ids` mean there.
struct LayoutElement {
    pugi::xml_node xml;
    std::shared_ptr<LayoutScope> scope;

    [[noreturn]] void Fail(std::string_view message) const;
    // Puts the parameters' values into the text.
    std::string Substitute(std::string_view text) const;
    std::vector<LayoutElement> Children() const;
};

struct LayoutAttribute {
    std::string name, value;
    LayoutElement origin;
};

// One expansion of one file.
struct LayoutScope {
    using Ids = std::map<std::string, Ref<Node>, std::less<>>;

    const XmlFile* file = nullptr;
    std::map<std::string, std::string, std::less<>> parameters;
    std::shared_ptr<Ids> ids = std::make_shared<Ids>();
    // The element that used this file as a template; its children fill the <Slot/>.
    LayoutElement user;
    int depth = 0;
};

// What one node is made from, once templates and styles are worked in.
struct NodeRecipe {
    // The class that the innermost element names; empty for a plain node.
    std::string className;
    // Later ones override earlier ones.
    std::vector<LayoutAttribute> attributes;
    // From the innermost template's root out to the place of use. Each may add components and set fields.
    std::vector<LayoutElement> layers;
    // Those layers whose children go straight below the node, rather than into a slot.
    std::vector<LayoutElement> childSources;

    const LayoutAttribute* Find(std::string_view name) const;
};

// The element that a whole file makes, with its parameters at their defaults.
LayoutElement RootOfLayout(const XmlFile& file);

// One recipe for each node that the element makes: none when it is dropped, several when it is repeated.
std::vector<NodeRecipe> ExpandElement(const LayoutElement& element);

}  // namespace gf
