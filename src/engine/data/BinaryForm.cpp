#include "engine/data/BinaryForm.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <span>
#include <vector>

#include "engine/data/FormSupport.h"

namespace gf::BinaryForm {
namespace {

using namespace forms;

// The bytes are kMagic, the class name, and one value. A value is a tag followed by what its line says. Counts and
// offsets are base-128 varints, and a text is a count of bytes and those bytes. Saves hold these numbers.
enum class Tag : uint8_t {
    Null = 0,
    False = 1,
    True = 2,
    Integer = 3,  // a zigzag varint
    Float = 4,    // 4 bytes
    Double = 5,   // 8 bytes
    Text = 6,     // a text
    List = 7,     // a count, then that many values
    Map = 8,      // a count, then that many keys and values
    Record = 9,   // a count, then that many texts (field names) and values
    Object = 10,  // what a pointer holds: a text (its class, or empty) and a value
    Same = 11,    // a pointer to an object written before: the offset of that Object tag
};

constexpr std::string_view kMagic = "GFB1";
static_assert(std::endian::native == std::endian::little, "floats are stored as they lie in memory");

// Without template arguments, whose spelling differs between compilers.
std::string StoredName(const std::type_info& type) {
    const std::string name = ShortTypeName(type);
    return name.substr(0, name.find('<'));
}

Field FloatOf(const Field& floats, size_t index) {
    return {floats.name, static_cast<float*>(floats.value) + index, &FieldTypeOf<float>()};
}

class Writer {
public:
    std::string Document(const Field& value, std::string_view className) {
        mBytes = kMagic;
        Text(className);
        Value(value);
        return std::move(mBytes);
    }

private:
    void Value(const Field& field) {
        const Nesting nesting(mDepth);
        switch (field.type->kind) {
            case FieldKind::Bool: return Put(field.As<bool>() ? Tag::True : Tag::False);
            case FieldKind::Integer: return Integer(field.type->getInteger(field.value));
            case FieldKind::Float: return Raw(Tag::Float, field.As<float>());
            case FieldKind::Double: return Raw(Tag::Double, field.As<double>());
            case FieldKind::Text: return TextValue(field.As<std::string>());
            case FieldKind::Asset: return TextValue(field.type->path(field.value));
            case FieldKind::Floats:
            case FieldKind::Color: return List(field, field.type->floatCount, FloatOf);
            case FieldKind::List: return List(field, SizeOf(field), ElementOf);
            case FieldKind::Map: return Map(field);
            case FieldKind::Record: return Record(field);
            case FieldKind::Pointer: return Pointer(field);
            case FieldKind::Reference:
            case FieldKind::Event: Refuse(field, "cannot be saved");
        }
    }

    void List(const Field& list, size_t count, Field (*elementOf)(const Field&, size_t)) {
        Put(Tag::List, count);
        for (size_t i = 0; i < count; ++i) Value(elementOf(list, i));
    }

    void Map(const Field& map) {
        Put(Tag::Map, SizeOf(map));
        for (size_t i = 0; i < SizeOf(map); ++i) {
            Value(KeyOf(map, i));
            Value(ElementOf(map, i));
        }
    }

    void Record(const Field& record) {
        const Fields fields = Fields::OfRecord(record);
        Put(Tag::Record, fields.All().size());
        for (const Field& field : fields.All()) {
            Text(field.name);
            Value(field);
        }
    }

    void Pointer(const Field& pointer) {
        const Field target = TargetOf(pointer);
        if (!target.value) return Put(Tag::Null);
        const std::pair<const void*, const FieldType*> identity{target.value, pointer.type};
        if (const auto known = mOffsets.find(identity); known != mOffsets.end()) return Put(Tag::Same, known->second);

        const size_t offset = mBytes.size();
        Put(Tag::Object);
        Text(ClassOfTarget(pointer));
        Value(target);
        // Only now, so that a cycle runs into the nesting limit.
        mOffsets.emplace(identity, offset);
    }

    void Integer(int64_t number) {
        Put(Tag::Integer, static_cast<uint64_t>(number) << 1 ^ static_cast<uint64_t>(number >> 63));
    }

    template <typename T>
    void Raw(Tag tag, T value) {
        Put(tag);
        mBytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    void TextValue(std::string_view text) {
        Put(Tag::Text);
        Text(text);
    }

    void Text(std::string_view text) {
        Varint(text.size());
        mBytes += text;
    }

    void Put(Tag tag) { mBytes += static_cast<char>(tag); }
    void Put(Tag tag, uint64_t number) {
        Put(tag);
        Varint(number);
    }

    void Varint(uint64_t number) {
        for (; number >= 0x80; number >>= 7) mBytes += static_cast<char>(number | 0x80);
        mBytes += static_cast<char>(number);
    }

    std::string mBytes;
    std::map<std::pair<const void*, const FieldType*>, size_t> mOffsets;
    int mDepth = 0;
};

bool IsIdentifier(std::string_view name) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    return !name.empty() && isLetter(name[0]) &&
           std::ranges::all_of(name, [&](char c) { return isLetter(c) || (c >= '0' && c <= '9'); });
}

// Differs in one byte, or in two side by side: all that a disk changes when it garbles a character of Base64.
bool IsSlipOf(std::string_view name, std::string_view known) {
    if (name.size() != known.size() || name == known) return false;
    const size_t first = std::ranges::mismatch(name, known).in1 - name.begin();
    size_t last = name.size() - 1;
    while (name[last] == known[last]) --last;
    return last - first <= 1;
}

// A build writes each field under its name as the code spells it, and a newer one adds fields beside those of this
// one. An unknown name that no code spells, or that is a slip of a field that the record lacks, is that field's name
// damaged, and not a newer build's field.
bool IsDamagedName(std::string_view name, std::span<const Field> fields, const std::vector<char>& present) {
    if (!IsIdentifier(name)) return true;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (!present[i] && IsSlipOf(name, fields[i].name)) return true;
    }
    return false;
}

void Zero(const Field& field) {
    if (field.type->kind == FieldKind::Record) {
        const Fields fields = Fields::OfRecord(field);
        for (const Field& member : fields.All()) Zero(member);
    } else if (field.type->clear) {
        field.type->clear(field.value);
    }
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : mBytes(bytes), mAllowance(bytes.size() * kAllowancePerByte) {}

    UnknownFields Document(const Field& value, std::string_view className) {
        if (Take(kMagic.size()) != kMagic) throw FormError("not a saved object");
        if (Text() != className) throw FormError(fmt::format("the saved object is not a {}", className));
        Value(value);
        if (mAt != mBytes.size()) throw FormError("bytes follow the saved object");
        return std::move(mUnknown);
    }

private:
    // Every byte read and every element announced is charged, which bounds the work that any input can ask for.
    // Honest input is read once, or twice where a Same leads into a skipped field.
    static constexpr size_t kAllowancePerByte = 4;

    void Value(const Field& field) {
        const Nesting nesting(mDepth);
        const size_t offset = mAt;
        const Tag tag = TakeTag();
        if (tag == Tag::Null) return Zero(field);
        const auto expect = [&](bool matches) {
            if (!matches) Refuse(field, "saved as another type");
        };
        switch (field.type->kind) {
            case FieldKind::Bool:
                expect(tag == Tag::True || tag == Tag::False);
                field.As<bool>() = tag == Tag::True;
                return;
            case FieldKind::Integer: expect(tag == Tag::Integer); return SetInteger(field, Integer());
            case FieldKind::Float: expect(tag == Tag::Float); return Raw(field.value, sizeof(float));
            case FieldKind::Double: expect(tag == Tag::Double); return Raw(field.value, sizeof(double));
            case FieldKind::Text:
                expect(tag == Tag::Text);
                field.As<std::string>() = Text();
                return;
            case FieldKind::Asset: expect(tag == Tag::Text); return SetAsset(field, Text());
            case FieldKind::Floats:
            case FieldKind::Color:
                expect(tag == Tag::List && Count() == static_cast<size_t>(field.type->floatCount));
                for (int i = 0; i < field.type->floatCount; ++i) Value(FloatOf(field, i));
                return;
            case FieldKind::List: expect(tag == Tag::List); return List(field);
            case FieldKind::Map: expect(tag == Tag::Map); return Map(field);
            case FieldKind::Record: expect(tag == Tag::Record); return Record(field);
            case FieldKind::Pointer:
                expect(tag == Tag::Object || tag == Tag::Same);
                return tag == Tag::Object ? Object(field, offset) : Same(field, offset);
            case FieldKind::Reference:
            case FieldKind::Event: Refuse(field, "cannot be loaded");
        }
    }

    void List(const Field& list) {
        const size_t count = Count();
        list.type->resize(list.value, 0);
        list.type->resize(list.value, count);
        for (size_t i = 0; i < count; ++i) Value(ElementOf(list, i));
    }

    void Map(const Field& map) {
        const FieldKind keyKind = map.type->key().kind;
        if (keyKind != FieldKind::Integer && keyKind != FieldKind::Text) Refuse(map, "keys must be integers or texts");
        Zero(map);
        for (size_t left = Count(); left > 0; --left) Value(InsertInto(map, [this](const Field& key) { Value(key); }));
    }

    void Record(const Field& record) {
        const Fields fields = Fields::OfRecord(record);
        const std::span<const Field> all = fields.All();
        std::vector<char> present(all.size());
        std::vector<std::string_view> unknown;
        for (size_t i = 0, count = Count(); i < count; ++i) {
            const std::string_view name = Text();
            const Field* field = i < all.size() && all[i].name == name ? &all[i] : fields.Find(name);
            if (!field) {
                unknown.push_back(name);
                Skip();
                continue;
            }
            if (std::exchange(present[field - all.data()], true)) Refuse(*field, "saved twice");
            Value(*field);
        }
        for (const std::string_view name : unknown) {
            if (IsDamagedName(name, all, present)) throw FormError("the name of a saved field is damaged");
            mUnknown.emplace(name);
        }
        for (size_t i = 0; i < all.size(); ++i) {
            if (!present[i]) Zero(all[i]);
        }
    }

    void Object(const Field& pointer, size_t offset) {
        if (Share(pointer, offset)) {
            Text();
            return Skip();
        }
        Value(CreateTarget(pointer, Text()));
        mObjects.emplace(std::pair(offset, pointer.type), pointer.value);
    }

    void Same(const Field& pointer, size_t ownOffset) {
        const uint64_t offset = Varint();
        if (offset >= ownOffset || static_cast<Tag>(mBytes[offset]) != Tag::Object) Refuse(pointer, "a broken link");
        if (Share(pointer, offset)) return;
        // The object was first written under a field that is no longer known.
        const size_t resume = std::exchange(mAt, offset);
        Value(pointer);
        mAt = resume;
    }

    bool Share(const Field& pointer, size_t offset) {
        const auto known = mObjects.find({offset, pointer.type});
        if (known == mObjects.end()) return false;
        pointer.type->copy(pointer.value, known->second);
        // An optional copies its value instead, and copies of copies would grow without bound.
        if (pointer.type->target(pointer.value) != pointer.type->target(known->second)) Refuse(pointer, "not shared");
        return true;
    }

    void Skip() {
        const Nesting nesting(mDepth);
        switch (const Tag tag = TakeTag()) {
            case Tag::Null:
            case Tag::False:
            case Tag::True: return;
            case Tag::Integer:
            case Tag::Same: Varint(); return;
            case Tag::Float: Take(sizeof(float)); return;
            case Tag::Double: Take(sizeof(double)); return;
            case Tag::Text: Text(); return;
            case Tag::Object: Text(); return Skip();
            case Tag::List:
            case Tag::Map:
            case Tag::Record:
                for (size_t left = Count(); left > 0; --left) {
                    if (tag == Tag::Map) Skip();
                    if (tag == Tag::Record) Text();
                    Skip();
                }
                return;
        }
        throw FormError("an unknown kind of value");
    }

    int64_t Integer() {
        const uint64_t zigzag = Varint();
        return static_cast<int64_t>(zigzag >> 1 ^ -(zigzag & 1));
    }

    size_t Count() {
        const uint64_t count = Varint();
        Charge(count);
        return count;
    }

    uint64_t Varint() {
        uint64_t number = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const auto byte = static_cast<uint8_t>(Take(1)[0]);
            number |= static_cast<uint64_t>(byte & 0x7f) << shift;
            if (byte < 0x80) return number;
        }
        throw FormError("a number is too long");
    }

    Tag TakeTag() { return static_cast<Tag>(Take(1)[0]); }
    std::string_view Text() { return Take(Varint()); }
    void Raw(void* to, size_t size) { std::memcpy(to, Take(size).data(), size); }

    std::string_view Take(uint64_t size) {
        Charge(size);
        mAt += size;
        return {mBytes.data() + mAt - size, size};
    }

    void Charge(uint64_t size) {
        if (size > mBytes.size() - mAt) throw FormError("the saved object is cut short");
        if (size > mAllowance) throw FormError("the saved object claims more than it holds");
        mAllowance -= size;
    }

    std::string_view mBytes;
    size_t mAt = 0, mAllowance;
    int mDepth = 0;
    // The pointers filled so far. They stay in place: lists are sized first, and nothing is read twice.
    std::map<std::pair<size_t, const FieldType*>, void*> mObjects;
    UnknownFields mUnknown;
};

}  // namespace

std::string Write(const Field& value, const std::type_info& type) {
    return Writer().Document(value, StoredName(type));
}

UnknownFields Read(std::string_view bytes, const Field& value, const std::type_info& type) {
    return Reader(bytes).Document(value, StoredName(type));
}

}  // namespace gf::BinaryForm
