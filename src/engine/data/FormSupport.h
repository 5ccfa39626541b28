#pragma once

#include <string>
#include <string_view>

#include "engine/data/Fields.h"
#include "engine/data/FormError.h"

// What the binary, JSON and XML forms share.
namespace gf::forms {

// Counts one level of nesting while it lives. The limit stops hostile input and cycles before the stack runs out.
class Nesting {
public:
    static constexpr int kLimit = 64;

    explicit Nesting(int& depth) : mDepth(depth) {
        if (depth >= kLimit) throw FormError("nested too deeply");
        ++depth;
    }
    ~Nesting() { --mDepth; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    int& mDepth;
};

inline size_t SizeOf(const Field& container) {
    return container.type->size(container.value);
}

inline Field ElementOf(const Field& container, size_t index) {
    return {container.name, container.type->elementAt(container.value, index), &container.type->element()};
}

inline Field KeyOf(const Field& map, size_t index) {
    return {map.name, const_cast<void*>(map.type->keyAt(map.value, index)), &map.type->key()};
}

// Its value is null for an empty pointer.
inline Field TargetOf(const Field& pointer) {
    return {pointer.name, pointer.type->target(pointer.value), &pointer.type->element()};
}

// Adds an entry whose key `readKey` fills in, and answers its value. A key may come only once.
Field InsertInto(const Field& map, const std::function<void(const Field& key)>& readKey);
// The class of what a non-empty pointer to a Record holds; empty for any other pointer.
std::string ClassOfTarget(const Field& pointer);
// Fills the pointer with a new value, of the named class if there is a name.
Field CreateTarget(const Field& pointer, std::string_view className);

void SetInteger(const Field& field, int64_t number);
// An enum by its name.
std::string IntegerText(const Field& field);
void SetIntegerFromText(const Field& field, std::string_view text);
// An empty path empties the asset.
void SetAsset(const Field& field, std::string_view path);

[[noreturn]] void Refuse(const Field& field, std::string_view reason);

}  // namespace gf::forms
