/*
 * Fills described fields from XML, going down from element to element. ReadElement chooses by a
 * field's kind between its text form and its child elements, and the methods for members, entries,
 * dictionaries and pointers call back into it. Text ends in ParseInto, which hands references and
 * events to the linker when there is one. Errors are reported through the file's Fail with the
 * element concerned. LoadRecord uses the same path to read a whole file as one record, which it
 * keeps for later calls.
 */
#include "engine/data/XmlReader.h"

#include <fmt/core.h>

#include <map>

#include "engine/assets/XmlFile.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"

namespace gf {
namespace {

// Leaves the field as it was when there is no value, and answers whether there was one.
template <typename T, typename Value>
bool Store(const Field& field, const std::optional<Value>& value) {
    if (value) field.As<T>() = static_cast<T>(*value);
    return value.has_value();
}

// Answers false instead of throwing, so that ReadText can report the failure with its element.
bool ParseInteger(const Field& field, std::string_view text) {
    std::optional<int64_t> number = Strings::ToInteger(text);
    if (!number && field.type->enumNames) number = field.type->enumNames().Parse(text);
    return number && field.type->setInteger(field.value, *number);
}

// One number stands for all; a Vec3 may leave out z.
bool ParseVector(const Field& field, std::string_view text) {
    std::vector<float> numbers = ParseFloats(text);
    if (numbers.empty() || std::ssize(numbers) > field.type->floatCount) return false;
    // With a floatCount of 3, "2" becomes 2, 2, 2 and "1,2" becomes 1, 2, 0; four numbers have
    // been refused above.
    numbers.resize(field.type->floatCount, numbers.size() == 1 ? numbers.front() : 0);
    std::ranges::copy(numbers, static_cast<float*>(field.value));
    return true;
}

// Leaves out comments and the white space between tags, so that the size of the result is the
// number of entries.
std::vector<pugi::xml_node> ChildElements(const pugi::xml_node& element) {
    std::vector<pugi::xml_node> children;
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) children.push_back(child);
    }
    return children;
}

}  // namespace

std::vector<float> ParseFloats(std::string_view text) {
    const std::string spaced = Strings::ReplaceAll(text, ",", " ");
    std::vector<float> numbers;
    for (const std::string_view word : Strings::Words(spaced)) {
        const std::optional<double> number = Strings::ToReal(word);
        // One bad word empties the whole result: "1, x" gives no numbers, just as empty text does.
        if (!number) return {};
        numbers.push_back(static_cast<float>(*number));
    }
    return numbers;
}

// The node itself is tried first, then its components in order, up to the first object that the
// reference's type accepts.
bool AssignNodeOrComponent(const Field& reference, Node& node) {
    const auto assign = [&reference](Object* object) { return reference.type->assign(reference.value, object); };
    return assign(&node) || std::ranges::any_of(node.Components(), assign, &Ref<Component>::Get);
}

XmlReader::XmlReader(const XmlFile& file, Linker linker, Filter filter)
    : mFile(file), mLinker(std::move(linker)), mFilter(std::move(filter)) {}

void XmlReader::ReadDocument(std::string name, std::string text, const Field& field) {
    const XmlFile file(std::move(name), std::move(text));
    XmlReader(file).ReadElement(field, file.Root());
}

// An absent attribute arrives here as empty text, which is why the message also speaks of a
// missing value.
void XmlReader::ReadText(const Field& field, std::string_view text, const pugi::xml_node& where) const {
    if (!ParseInto(field, text, where)) {
        mFile.Fail(where, fmt::format("\"{}\" is missing, or is not a value for {}", text, field.name));
    }
}

bool XmlReader::ParseInto(const Field& field, std::string_view text, const pugi::xml_node& where) const {
    const FieldType& type = *field.type;
    switch (type.kind) {
        // Only these exact words count: "True" is refused.
        case FieldKind::Bool: field.As<bool>() = text == "true"; return text == "true" || text == "false";
        case FieldKind::Integer: return ParseInteger(field, text);
        case FieldKind::Float: return Store<float>(field, Strings::ToReal(text));
        case FieldKind::Double: return Store<double>(field, Strings::ToReal(text));
        // A backslash followed by an n in the XML stands for a line break.
        case FieldKind::Text: field.As<std::string>() = Strings::ReplaceAll(text, "\\n", "\n"); return true;
        case FieldKind::Floats: return ParseVector(field, text);
        case FieldKind::Color: return Store<Color>(field, Color::Parse(text));
        case FieldKind::List: ReadListText(field, text, where); return true;
        // For empty text the answer of load does not matter, so an asset may be left blank.
        case FieldKind::Asset: return type.load(field.value, text) || text.empty();
        case FieldKind::Pointer:
            // For a pointer to a record the text is a path. LoadRecord hands out the one record
            // that it keeps for that path, so a change made through the cast would show wherever
            // else it is used.
            if (type.adopt)
                return type.adopt(field.value, std::const_pointer_cast<Record>(Assets::LoadRecord(text))) ||
                       text.empty();
            // For other pointers the text is the value of the target, which must exist before it
            // can be parsed into.
            return type.create && ParseInto({field.name, type.create(field.value), &type.element()}, text, where);
        case FieldKind::Reference:
        case FieldKind::Event:
            // Empty text leaves the reference or event unbound and still counts as read.
            if (text.empty()) return true;
            if (mLinker) {
                mLinker(field, std::string(text), where);
                return true;
            }
            // Without a linker the text can only be the path of a template, whose node or one of
            // its components must suit the reference. A type that has no assign fails here.
            if (Node* layout = type.assign ? Assets::LoadTemplate(text).Get() : nullptr)
                return AssignNodeOrComponent(field, *layout);
            return false;
        default: return false;
    }
}

void XmlReader::ReadListText(const Field& field, std::string_view text, const pugi::xml_node& where) const {
    const FieldType& element = field.type->element();
    // Vectors contain spaces themselves, so "1 2 3" is one piece for a list of vectors but three
    // for a list of integers. A semicolon separates pieces for any element type: "1 2; 3 4" gives
    // two, the second trimmed of its leading space.
    const bool bySemicolon = text.find(';') != text.npos || (element.kind == FieldKind::Floats && !text.empty());
    const std::vector<std::string_view> pieces = bySemicolon ? Strings::Split(text, ';') : Strings::Words(text);
    field.type->resize(field.value, pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        ReadText({field.name, field.type->elementAt(field.value, i), &element}, Strings::Trim(pieces[i]), where);
    }
}

void XmlReader::ReadElement(const Field& field, const pugi::xml_node& element) const {
    const FieldKind kind = field.type->kind;
    const bool isRecord = kind == FieldKind::Record;
    // A value attribute is the short form of an element's content, as in <delay value="3"/>. A
    // record with a field named value is excepted, since there the attribute is an ordinary
    // member.
    if (element.attribute("value") && !(isRecord && Fields::OfRecord(field).Find("value"))) {
        ReadText(field, Value(element, "value"), element);
    } else if (isRecord) {
        ReadMembers(Fields::OfRecord(field), element);
    } else if (kind == FieldKind::List) {
        ReadEntries(field, element);
    } else if (kind == FieldKind::Map) {
        ReadDictionary(field, element);
    } else if (kind == FieldKind::Pointer) {
        ReadPointer(field, element);
    } else {
        // Text between the tags does not pass through the filter, which sees attributes only.
        ReadText(field, Strings::Trim(element.child_value()), element);
    }
}

void XmlReader::ReadMembers(const Fields& fields, const pugi::xml_node& element) const {
    const auto member = [&](const char* name, const pugi::xml_node& where) -> const Field& {
        const Field* field = fields.Find(name);
        // Fail must not return, because the field is dereferenced next. Unlike the JSON form, an
        // unknown name is an error here.
        if (!field) mFile.Fail(where, fmt::format("<{}> has no field {}", element.name(), name));
        return *field;
    };
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        // The class attribute chooses the record's class in ReadPointer and is not a field.
        if (name == "class") continue;
        ReadText(member(attribute.name(), element), Value(element, attribute.name()), element);
    }
    // Child elements come after the attributes, so a field given both ways ends up read from its
    // child.
    for (const pugi::xml_node& child : ChildElements(element)) ReadElement(member(child.name(), child), child);
}

void XmlReader::ReadEntries(const Field& field, const pugi::xml_node& element) const {
    const FieldType& type = *field.type;
    const std::vector<pugi::xml_node> entries = ChildElements(element);
    type.clear(field.value);
    // All at once, so that the addresses given to the linker stay valid.
    type.resize(field.value, entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        // Entries pass on the list's name, not their own tag, which lets ReadPointer recognise a
        // tag that names a class.
        ReadElement({field.name, type.elementAt(field.value, i), &type.element()}, entries[i]);
    }
}

void XmlReader::ReadDictionary(const Field& field, const pugi::xml_node& element) const {
    const FieldType& type = *field.type;
    type.clear(field.value);
    for (const pugi::xml_node& item : ChildElements(element)) {
        const pugi::xml_node key = item.child("key"), value = item.child("value");
        if (item.name() != std::string_view("item") || !key || !value) {
            mFile.Fail(item, fmt::format("an entry of {} is an <item> with a <key> and a <value>", field.name));
        }
        const size_t sizeBefore = type.size(field.value);
        // The key is read while insert runs, as the entry's place depends on it. The names "key"
        // and "value" match the tags, so that ReadPointer does not take those tags for class
        // names.
        void* entry = type.insert(field.value, [&](void* newKey) { ReadElement({"key", newKey, &type.key()}, key); });
        if (type.size(field.value) == sizeBefore) mFile.Fail(key, fmt::format("{} has this key twice", field.name));
        ReadElement({"value", entry, &type.element()}, value);
    }
}

void XmlReader::ReadPointer(const Field& field, const pugi::xml_node& element) const {
    const FieldType& type = *field.type;
    if (Value(element, "null") == "true") return type.clear(field.value);
    std::string className = Value(element, "class");
    // A tag that is neither the field's name nor Item names the class: in a list of pointers,
    // <Circle> asks for a Circle, while <Item> leaves the choice to the element type.
    if (className.empty() && element.name() != field.name && element.name() != std::string_view("Item")) {
        className = element.name();
    }
    if (type.adopt && !className.empty()) {
        const std::shared_ptr<Record> record = CreateRecord(className);
        if (!type.adopt(field.value, record)) {
            mFile.Fail(element, fmt::format("{} is unknown, or is not a class for {}", className, field.name));
        }
        // Describe is virtual, so this lists the fields of the class that was created, not just
        // those of the pointer's element type.
        ReadMembers(Fields::Of(*record), element);
    } else if (type.create) {
        ReadElement({field.name, type.create(field.value), &type.element()}, element);
    } else {
        mFile.Fail(element, fmt::format("{} needs a class", field.name));
    }
}

std::string XmlReader::Value(const pugi::xml_node& element, const char* attribute) const {
    // An absent attribute reads as empty text, and the filter is called for that too.
    const char* text = element.attribute(attribute).value();
    return mFilter ? mFilter(text, element) : text;
}

std::shared_ptr<const Record> Assets::LoadRecord(std::string_view path) {
    // A record that is still being read stands here as null.
    static std::map<std::string, std::shared_ptr<const Record>> records;
    // Paths that differ only in the case of ASCII letters share one record.
    std::string key = Strings::ToLowerAscii(path);
    if (const auto known = records.find(key); known != records.end() && known->second) return known->second;
    // Read once into the record, which copies what it holds: the file is not kept.
    const std::unique_ptr<const XmlFile> file = XmlFile::Parse(AssetKind::Xml, path);
    if (!file) return nullptr;
    // The null entry marks the record as being read. If A loads B and B loads A again, the second
    // visit finds that entry, inserts nothing and fails. Loading other records meanwhile does not
    // disturb the iterator, since a std::map keeps its iterators valid on insertion.
    const auto [entry, isNew] = records.try_emplace(std::move(key));
    if (!isNew) file->Fail(file->Root(), "the record contains itself");
    try {
        const std::shared_ptr<Record> record = CreateRecord(file->Root().name());
        if (!record) file->Fail(file->Root(), fmt::format("there is no record class {}", file->Root().name()));
        XmlReader(*file).ReadMembers(Fields::Of(*record), file->Root());
        return entry->second = record;
    } catch (...) {
        // Without this the null entry would stay, and the next attempt would be told that the
        // record contains itself.
        records.erase(entry);
        throw;
    }
}

}  // namespace gf
