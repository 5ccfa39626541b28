#pragma once

#include <set>
#include <unordered_map>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/data/XmlReader.h"
#include "engine/layout/LayoutSource.h"
#include "engine/scene/Node.h"

namespace gf {

// Turns one layout file into a sleeping tree of nodes. Internal: see Assets::LoadTemplate.
class LayoutBuilder {
public:
    // Makes `root` the file's root element, and everything below it.
    void Build(const XmlFile& file, Node& root);
    // Resolves the references and events, now that all that they may name exists.
    void Link();

private:
    struct PendingLink {
        Field field;
        std::string text;
        LayoutElement origin;
        Node* owner;
    };

    void Fill(const NodeRecipe& recipe, Node& node);
    void AddComponents(const NodeRecipe& recipe, Node& node);
    Component& AddComponent(std::string_view className, const LayoutElement& origin, Node& node);
    void SetFields(const NodeRecipe& recipe, Node& node);
    void ReadSettingElements(const LayoutElement& layer, Node& node);
    void ForgetLinksInto(const Field& field);
    void Bind(const LayoutAttribute& attribute, Node& node);
    void BuildChildren(const LayoutElement& source, Node& parent);

    static Node& Resolve(std::string_view reference, const PendingLink& link);
    void LinkEvent(const PendingLink& link);

    const Fields& FieldsOf(Component& component);
    const Field* FindField(const Node& node, std::string_view name);
    Component* FindHandlerOwner(const Node& node, std::string_view handler);
    XmlReader ReaderFor(const LayoutElement& origin, Node& owner);

    std::vector<PendingLink> mLinks;
    std::unordered_map<Component*, Fields> mFields;
    // Child elements that turned out to be components or fields, and so make no node.
    std::set<pugi::xml_node> mSettingElements;
};

// Seams for the tests: nothing in the game calls these.
// Drops the built copy of a layout that has been replaced.
void ForgetTemplate(std::string_view path);

}  // namespace gf
