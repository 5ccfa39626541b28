/*
 * Expands a layout element into the recipes from which nodes are made. ExpandElement deals with
 * repetition, and MakeRecipe follows templates inwards by recursion, carrying the attributes from
 * the place of use along until it meets an element without a template. Elements of one expansion
 * share a LayoutScope by pointer, so a parameter must have its final value there before anything
 * that mentions it is read. Errors travel the other way, out through the scope's user.
 */
#include "engine/layout/LayoutSource.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Strings.h"

namespace gf {
namespace {

constexpr int kDeepestTemplate = 32;
constexpr std::string_view kKitFolder = "Kit/";
constexpr std::string_view kStyleSheet = "Kit/Styles";
constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

using Attributes = std::vector<LayoutAttribute>;

bool IsNamed(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

// A parent style comes before the style's own attributes and the last entry wins, so a style
// overrides its parent, and with the names "a b" it is b that decides. Values are taken as
// written, without substitution. The user becomes their origin, so that a bad value can be
// reported at the element that asked for the style.
void AppendStyles(std::string_view names, const LayoutElement& user, Attributes& attributes, int depth = 0) {
    const XmlFile* sheet = XmlFile::Load(AssetKind::Xml, kStyleSheet);
    for (const std::string_view name : Strings::Words(names)) {
        pugi::xml_node style;
        if (sheet) style = sheet->Root().find_child_by_attribute("Style", "name", std::string(name).c_str());
        if (!style || depth > kDeepestTemplate) user.Fail(fmt::format("there is no style {}", name));
        AppendStyles(style.attribute("style").value(), user, attributes, depth + 1);
        for (const pugi::xml_attribute attribute : style.attributes()) {
            const std::string_view key = attribute.name();
            if (key != "name" && key != "style") attributes.push_back({attribute.name(), attribute.value(), user});
        }
    }
}

// The element's styles and then its own attributes, less those that only steer the expansion.
Attributes ReadAttributes(const LayoutElement& element) {
    Attributes attributes;
    AppendStyles(element.Substitute(element.xml.attribute("style").value()), element, attributes);
    for (const pugi::xml_attribute attribute : element.xml.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "style" || name == "repeat" || name == "if" || name == "unless" || name == "template") continue;
        std::string value = element.Substitute(attribute.value());
        // A value that became empty only through its parameters is dropped, so that an earlier
        // style's value still stands. One written as empty is kept and overrides.
        if (!value.empty() || !*attribute.value()) attributes.push_back({attribute.name(), std::move(value), element});
    }
    return attributes;
}

bool IsWanted(const LayoutElement& element) {
    const auto holds = [&element](const char* condition) {
        const std::string value = element.Substitute(element.xml.attribute(condition).value());
        return !value.empty() && value != "false";
    };
    // A missing `if` lets the element through, but one that comes out empty or as "false" drops
    // it. Other text holds, even "0".
    return (!element.xml.attribute("if") || holds("if")) && !holds("unless");
}

const XmlFile* TemplateOf(const LayoutElement& element) {
    if (IsNamed(element.xml, "Use")) {
        const std::string path = element.Substitute(element.xml.attribute("template").value());
        const XmlFile* file = XmlFile::Load(AssetKind::Xml, path);
        if (!file) element.Fail("there is no template " + path);
        return file;
    }
    // The comparison below is by address, so it relies on Load returning the same XmlFile for the
    // same path.
    const XmlFile* file = XmlFile::Load(AssetKind::Xml, std::string(kKitFolder) + element.xml.name());
    // Inside a kit template, its own name means the class.
    return file == element.scope->file ? nullptr : file;
}

// `outer` holds the attributes from the places of use round this element.
NodeRecipe MakeRecipe(const LayoutElement& element, const Attributes& outer) {
    Attributes attributes = ReadAttributes(element);
    // Outer attributes go last so that the place of use overrides the template's own.
    attributes.insert(attributes.end(), outer.begin(), outer.end());
    const XmlFile* file = TemplateOf(element);
    if (!file) {
        const bool isPlain = IsNamed(element.xml, "Node") || IsNamed(element.xml, "Scene");
        return {isPlain ? "" : element.xml.name(), std::move(attributes), {element}, {element}};
    }

    const LayoutElement root = RootOfLayout(*file);
    root.scope->user = element;
    root.scope->depth = element.scope->depth + 1;
    if (root.scope->depth > kDeepestTemplate) element.Fail("the template uses itself");
    // An attribute named like a parameter is used up as its value, and the rest pass on to the
    // template's root. Where a template declares w as 10, a use with w="40" tag="x" sets $w to 40
    // and hands only the tag inwards. This must precede the recursive call, whose substitutions
    // read the parameters.
    std::erase_if(attributes, [&parameters = root.scope->parameters](const LayoutAttribute& attribute) {
        const auto parameter = parameters.find(attribute.name);
        if (parameter != parameters.end()) parameter->second = attribute.value;
        return parameter != parameters.end();
    });
    NodeRecipe recipe = MakeRecipe(root, attributes);
    recipe.layers.push_back(element);
    if (!file->Root().find_node([](pugi::xml_node node) { return IsNamed(node, "Slot"); })) {
        recipe.childSources.push_back(element);
    }
    return recipe;
}

}  // namespace

void LayoutElement::Fail(std::string_view message) const {
    try {
        scope->file->Fail(xml, message);
    } catch (const AssetError& error) {
        // A scope without a user is the outermost one. Elsewhere the message gains a prefix and is
        // raised again one level further out.
        if (!scope->user.scope) throw;
        scope->user.Fail(fmt::format("in the template used here, {}", error.what()));
    }
}

// Works in one pass, so inserted values are not searched for further names. With w as 40,
// "${w}px$$" gives "40px$".
std::string LayoutElement::Substitute(std::string_view text) const {
    std::string result;
    for (size_t dollar = 0; (dollar = text.find('$')) != text.npos;) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (text.starts_with('$')) {
            result += '$';
            text.remove_prefix(1);
            continue;
        }
        const size_t braces = text.starts_with('{') ? 1 : 0;
        const std::string_view name = text.substr(braces, text.find_first_not_of(kNameCharacters, braces) - braces);
        const auto parameter = scope->parameters.find(name);
        if (parameter == scope->parameters.end()) Fail(fmt::format("there is no parameter ${}", name));
        result += parameter->second;
        // The limit matters when the text ends without its closing brace, as remove_prefix must
        // not go past the end.
        text.remove_prefix(std::min(text.size(), name.size() + 2 * braces));
    }
    return result.append(text);
}

std::vector<LayoutElement> LayoutElement::Children() const {
    std::vector<LayoutElement> children;
    for (const pugi::xml_node child : xml.children()) {
        if (child.type() == pugi::node_element) children.push_back({child, scope});
    }
    // Repeated elements are kept unjudged: their conditions may name $i or $n, which exist only
    // once ExpandElement has made the copies.
    std::erase_if(children,
                  [](const LayoutElement& child) { return !child.xml.attribute("repeat") && !IsWanted(child); });
    return children;
}

const LayoutAttribute* NodeRecipe::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes.rbegin(), attributes.rend(), name, &LayoutAttribute::name);
    return found == attributes.rend() ? nullptr : &*found;
}

LayoutElement RootOfLayout(const XmlFile& file) {
    LayoutElement root{file.Root(), std::make_shared<LayoutScope>()};
    root.scope->file = &file;
    if (!IsNamed(root.xml, "Template")) return root;
    for (const pugi::xml_attribute parameter : root.xml.attributes()) {
        root.scope->parameters[parameter.name()] = parameter.value();
    }
    const pugi::xml_node body = root.xml.first_child();
    if (body.type() != pugi::node_element || body.next_sibling()) root.Fail("a <Template> holds exactly one element");
    root.xml = body;
    return root;
}

std::vector<NodeRecipe> ExpandElement(const LayoutElement& element) {
    const pugi::xml_attribute repeat = element.xml.attribute("repeat");
    if (!repeat) return {MakeRecipe(element, {})};
    const auto count = Strings::ToInteger(element.Substitute(repeat.value()));
    if (!count) element.Fail("repeat needs a whole number");
    std::vector<NodeRecipe> recipes;
    for (int i = 0; i < *count; ++i) {
        // Each copy needs its own scope for its counters, while the copied `ids` pointer still
        // leads to the same map. With repeat="3", i runs 0, 1, 2 and n runs 1, 2, 3. A count of
        // zero or less makes no recipes.
        const LayoutElement copy{element.xml, std::make_shared<LayoutScope>(*element.scope)};
        copy.scope->parameters["i"] = std::to_string(i);
        copy.scope->parameters["n"] = std::to_string(i + 1);
        if (IsWanted(copy)) recipes.push_back(MakeRecipe(copy, {}));
    }
    return recipes;
}

}  // namespace gf
