#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.h"

namespace pugi {
class xml_node;
}

namespace gf {

class Node;
class XmlFile;

// Numbers with spaces or commas between; empty when anything else is among them.
std::vector<float> ParseFloats(std::string_view text);

// Fills fields from XML, in the form that docs/engine.md gives for records. Every failure is an AssetError.
class XmlReader {
public:
    // Receives each reference and event, which may name things that do not exist yet.
    using Linker = std::function<void(const Field& field, std::string text, const pugi::xml_node& where)>;
    // Rewrites each attribute value before it is read.
    using Filter = std::function<std::string(std::string_view text, const pugi::xml_node& where)>;

    // Without a linker, a reference must be the path of a template and an event is an error.
    explicit XmlReader(const XmlFile& file, Linker linker = {}, Filter filter = {});

    void ReadText(const Field& field, std::string_view text, const pugi::xml_node& where) const;
    void ReadElement(const Field& field, const pugi::xml_node& element) const;
    // The element's attributes and children into those fields.
    void ReadMembers(const Fields& fields, const pugi::xml_node& element) const;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // Reads a whole document, whose root element holds the value.
    static void ReadDocument(std::string name, std::string text, const Field& field);

private:
    bool ParseInto(const Field& field, std::string_view text, const pugi::xml_node& where) const;
    void ReadListText(const Field& field, std::string_view text, const pugi::xml_node& where) const;
    void ReadEntries(const Field& field, const pugi::xml_node& element) const;
    void ReadDictionary(const Field& field, const pugi::xml_node& element) const;
    void ReadPointer(const Field& field, const pugi::xml_node& element) const;
    std::string Value(const pugi::xml_node& element, const char* attribute) const;

    const XmlFile& mFile;
    Linker mLinker;
    Filter mFilter;
};

// Points a reference at the node, or at the first of its components that is of the reference's class.
bool AssignNodeOrComponent(const Field& reference, Node& node);

}  // namespace gf
