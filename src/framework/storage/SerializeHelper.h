#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/BinaryForm.h"
#include "engine/data/Fields.h"

namespace gf {

// Objects to and from bytes, XML and JSON. T is anything that can be a field. Unless a comment says otherwise, a
// failure is logged and answered with false, null or an empty text.
namespace SerializeHelper {

namespace detail {

struct Subject {
    Field value;
    const std::type_info& type;
};

template <typename T>
Subject Of(const T& object) {
    return {FieldOf(object), typeid(T)};
}

template <typename T, typename Source>
std::unique_ptr<T> Create(bool (*read)(const Source&, const Subject&), const Source& source) {
    auto object = std::make_unique<T>();
    return read(source, Of(*object)) ? std::move(object) : nullptr;
}

std::string ToBase64(const Subject& subject);
bool FromBase64(const std::string& text, const Subject& subject);
// Also tells the saved fields that were not known.
bool FromBase64(const std::string& text, const Subject& subject, BinaryForm::UnknownFields& unknown);

// The rest of the designed surface, kept for completeness: nothing in the game calls these.
bool ToBinaryFile(const std::string& path, const Subject& subject);
bool FromBinaryFile(const std::string& path, const Subject& subject);
bool FromBytes(const std::vector<char>& bytes, const Subject& subject);
std::string ToXml(const Subject& subject);
bool FromXml(const std::string& text, const Subject& subject);
bool ToXmlFile(const std::string& path, const Subject& subject);
bool FromXmlFile(const std::string& path, const Subject& subject);
void ToXmlFileOrThrow(const std::string& path, const Subject& subject);
bool FromXmlFileOrThrow(const std::string& path, const Subject& subject);
bool ToJsonFile(const std::string& path, const Subject& subject);
bool FromJsonFile(const std::string& path, const Subject& subject);

}  // namespace detail

// Base64 of the binary form: how saved objects are stored.
template <typename T>
std::string BinarySerilizeToString(const T& obj) {
    return detail::ToBase64(detail::Of(obj));
}

// The rest of the designed surface, kept for completeness: nothing in the game calls these.
template <typename T>
bool BinarySerilize(const std::string& path, const T& obj) {
    return detail::ToBinaryFile(path, detail::Of(obj));
}
template <typename T>
std::unique_ptr<T> BinaryDeSerilalize(const std::string& path) {
    return detail::Create<T>(detail::FromBinaryFile, path);
}

template <typename T>
bool XmlSerialize(const std::string& path, const T& obj) {
    return detail::ToXmlFile(path, detail::Of(obj));
}
template <typename T>
std::unique_ptr<T> XmlDeserialize(const std::string& path) {
    return detail::Create<T>(detail::FromXmlFile, path);
}

// An XML file again, but this throws.
template <typename T>
std::unique_ptr<T> DeSerializerObject(const std::string& filePath) {
    return detail::Create<T>(detail::FromXmlFileOrThrow, filePath);
}

template <typename T>
bool JsonSerilize(const std::string& path, const T& obj) {
    return detail::ToJsonFile(path, detail::Of(obj));
}
template <typename T>
std::unique_ptr<T> JsonDeSerilize(const std::string& path) {
    return detail::Create<T>(detail::FromJsonFile, path);
}
template <typename T>
std::unique_ptr<T> BinaryDeSerilalizeByString(const std::string& str) {
    return detail::Create<T, std::string>(detail::FromBase64, str);
}
// Throws, as DeSerializerObject does.
template <typename T>
void SerializerObject(const std::string& filePath, const T& mapData) {
    detail::ToXmlFileOrThrow(filePath, detail::Of(mapData));
}
template <typename T>
std::unique_ptr<T> BinaryDeSerilalize(const std::vector<char>& bytes) {
    return detail::Create<T>(detail::FromBytes, bytes);
}
template <typename T>
std::string SerializeToXmlString(const T& obj) {
    return detail::ToXml(detail::Of(obj));
}
template <typename T>
std::unique_ptr<T> XmlDeserializeFromXmlString(const std::string& xmlString) {
    return detail::Create<T>(detail::FromXml, xmlString);
}

}  // namespace SerializeHelper

}  // namespace gf
