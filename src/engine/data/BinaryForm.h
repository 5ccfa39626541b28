#pragma once

#include <set>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/data/Fields.h"
#include "engine/data/FormError.h"

// The form in which objects are saved. Records are keyed by field name, so fields may be added, dropped and reordered:
// an unknown one is skipped, and an absent one reads as zero or empty, not as its constructor leaves it. Integers are
// exact, maps keep their order, and shared_ptrs to one object come back as shared_ptrs to one object.
//
// Refs, events and cycles cannot be written. Any bytes at all may be given to the reader: it either succeeds or throws
// FormError, in time and memory proportional to their length.
namespace gf::BinaryForm {

// The names of saved fields that the reader did not know, and skipped: what a newer build wrote, or an older one had.
// A name that is a garbled copy of a field that the record lacks is damage, and fails the read.
using UnknownFields = std::set<std::string, std::less<>>;

// The class name of `type` is written with the value, and reading checks it.
std::string Write(const Field& value, const std::type_info& type);
// After a failure the value is valid but partly overwritten.
UnknownFields Read(std::string_view bytes, const Field& value, const std::type_info& type);

template <typename T>
std::string Write(const T& value) {
    return Write(FieldOf(value), typeid(T));
}

template <typename T>
UnknownFields Read(std::string_view bytes, T& value) {
    return Read(bytes, FieldOf(value), typeid(T));
}

}  // namespace gf::BinaryForm
