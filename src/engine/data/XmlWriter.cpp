/*
 * Turns a described value into an XML document in one recursive walk. Write opens the root element
 * and hands it to Fill, which picks the form by the field's kind: one attribute for a simple
 * value, attributes and child elements for a record, a child per entry for a list or map.
 * AttributeText drives that choice by returning text or nothing, and it also turns away the kinds
 * that have no XML form.
 */
#include "engine/data/XmlWriter.h"

#include <fmt/format.h>

#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Strings.h"
#include "engine/data/FormSupport.h"

namespace gf::XmlWriter {
namespace {

using namespace forms;

std::string ColorText(Color color) {
    // Clamping first keeps a channel within two hex digits. The color (1, 0.5, 0, 1) gives
    // #ff8000ff, since 127.5 rounds up to 128.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

// Nothing for a value that needs an element of its own.
std::optional<std::string> AttributeText(const Field& field) {
    switch (field.type->kind) {
        case FieldKind::Bool: return field.As<bool>() ? "true" : "false";
        case FieldKind::Integer: return IntegerText(field);
        case FieldKind::Float: return fmt::to_string(field.As<float>());
        case FieldKind::Double: return fmt::to_string(field.As<double>());
        case FieldKind::Text: return field.As<std::string>();
        case FieldKind::Asset: return field.type->path(field.value);
        case FieldKind::Color: return ColorText(field.As<Color>());
        case FieldKind::Floats:
            return fmt::to_string(fmt::join(std::span(&field.As<float>(), field.type->floatCount), " "));
        // A pointer to a simple value is written as that value. Nothing comes back both for a null
        // pointer and for a target such as a record, so callers tell the two apart with
        // IsEmptyPointer.
        case FieldKind::Pointer: return TargetOf(field).value ? AttributeText(TargetOf(field)) : std::nullopt;
        case FieldKind::List:
        case FieldKind::Map:
        case FieldKind::Record: return std::nullopt;
        case FieldKind::Reference:
        case FieldKind::Event: break;
    }
    Refuse(field, "has no XML form");
}

bool IsEmptyPointer(const Field& field) {
    return field.type->kind == FieldKind::Pointer && !TargetOf(field).value;
}

void SetAttribute(pugi::xml_node element, std::string_view name, const std::string& text) {
    element.append_attribute(std::string(name).c_str()) = text.c_str();
}

void Fill(pugi::xml_node element, const Field& field, int& depth);

void FillRecord(pugi::xml_node element, const Field& record, int& depth) {
    const Fields fields = Fields::OfRecord(record);
    for (const Field& member : fields.All()) {
        // A member that is a null pointer is left out altogether. Only a null root or a null entry
        // of a container reaches Fill and gets the null mark.
        if (const auto text = AttributeText(member)) {
            SetAttribute(element, member.name, *text);
        } else if (!IsEmptyPointer(member)) {
            Fill(element.append_child(std::string(member.name).c_str()), member, depth);
        }
    }
}

void FillEntries(pugi::xml_node element, const Field& container, int& depth) {
    for (size_t i = 0; i < SizeOf(container); ++i) {
        if (container.type->kind == FieldKind::Map) {
            pugi::xml_node item = element.append_child("item");
            Fill(item.append_child("key"), KeyOf(container, i), depth);
            Fill(item.append_child("value"), ElementOf(container, i), depth);
        } else {
            Fill(element.append_child("Item"), ElementOf(container, i), depth);
        }
    }
}

void Fill(pugi::xml_node element, const Field& field, int& depth) {
    const Nesting nesting(depth);
    if (const auto text = AttributeText(field)) return SetAttribute(element, "value", *text);
    if (field.type->kind == FieldKind::Record) return FillRecord(element, field, depth);
    // Simple values and records are dealt with by now and references and events refused, so what
    // is not a pointer must be a list or a map.
    if (field.type->kind != FieldKind::Pointer) return FillEntries(element, field, depth);
    if (IsEmptyPointer(field)) return SetAttribute(element, "null", "true");
    if (const std::string name = ClassOfTarget(field); !name.empty()) SetAttribute(element, "class", name);
    // The target fills the same element, so the class attribute stands beside the target's own
    // attributes.
    Fill(element, TargetOf(field), depth);
}

}  // namespace

std::string Write(std::string_view rootName, const Field& value) {
    pugi::xml_document document;
    int depth = 0;
    Fill(document.append_child(std::string(rootName).c_str()), value, depth);
    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return text.str();
}

}  // namespace gf::XmlWriter
