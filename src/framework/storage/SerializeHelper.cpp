/*
 * Turns a described object into binary, Base64, XML or JSON and back, in memory or through whole
 * files. The writers and readers at the top let exceptions out; the functions below run them
 * inside Attempt or a try block, which turns an exception into a log entry and a false or empty
 * result. The two OrThrow functions are the exception and pass errors on. Readers fill the
 * caller's object in place, so after a failure it should be discarded, as Create does.
 */
#include "framework/storage/SerializeHelper.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/data/Base64.h"
#include "engine/data/BinaryForm.h"
#include "engine/data/JsonForm.h"
#include "engine/data/XmlReader.h"
#include "engine/data/XmlWriter.h"
#include "framework/util/FileHelper.h"

namespace gf {

namespace SerializeHelper::detail {
namespace {

// Unreadable input is an error, not a fault of the program, and is logged as one.
template <typename Action>
bool Attempt(std::string_view failure, Action action, Log::Level level = Log::Level::Error) {
    // Only exceptions derived from std::exception are turned into false. What the action returns
    // is ignored: finishing without a throw is what counts as success.
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Write(level, fmt::format("{}{}", failure, error.what()));
        return false;
    }
}

// Callers build this text before the action runs, so it is formatted even when all goes well. The
// temporary lives until Attempt returns, which is long enough for its string_view.
std::string CannotConvert(std::string_view form, const Subject& subject) {
    return fmt::format("此类无法转换成{} {},", form, ShortTypeName(subject.type));
}

std::string WriteBinary(const Subject& subject) {
    return BinaryForm::Write(subject.value, subject.type);
}

BinaryForm::UnknownFields ReadBinary(std::string_view bytes, const Subject& subject) {
    return BinaryForm::Read(bytes, subject.value, subject.type);
}

std::string WriteXml(const Subject& subject) {
    return XmlWriter::Write("Value", subject.value);
}

void ReadXml(const std::string& text, const Subject& subject) {
    XmlReader::ReadDocument("XML", text, subject.value);
}

}  // namespace

// The text is assigned only after writing and encoding have both finished, so a failure leaves it
// empty, and callers test for that.
std::string ToBase64(const Subject& subject) {
    std::string text;
    Attempt("无法序列化成二级制字符串：", [&] { text = Base64::Encode(WriteBinary(subject)); });
    return text;
}

bool FromBase64(const std::string& text, const Subject& subject, BinaryForm::UnknownFields& unknown) {
    return Attempt("无法反序列化二级制字符串：", [&] {
        const std::optional<std::string> bytes = Base64::Decode(text);
        // A plain return here would make Attempt report success, so bad text has to throw.
        if (!bytes) throw FormError("not Base64");
        // Assigned only once the read is complete; after a failure the caller's list is as it was.
        unknown = ReadBinary(*bytes, subject);
    });
}

// Has the two-parameter shape that Create's function pointer needs, and drops the list of unknown
// fields.
bool FromBase64(const std::string& text, const Subject& subject) {
    BinaryForm::UnknownFields unknown;
    return FromBase64(text, subject, unknown);
}

bool ToBinaryFile(const std::string& path, const Subject& subject) {
    return Attempt(CannotConvert("二进制", subject), [&] { FileHelper::WriteAll(path, WriteBinary(subject)); });
}

bool FromBinaryFile(const std::string& path, const Subject& subject) {
    return Attempt("无法反序列化:" + path + ",", [&] { ReadBinary(FileHelper::ReadAll(path), subject); });
}

bool FromBytes(const std::vector<char>& bytes, const Subject& subject) {
    return Attempt("无法反序列化", [&] { ReadBinary({bytes.data(), bytes.size()}, subject); });
}

std::string ToXml(const Subject& subject) {
    std::string text;
    Attempt(CannotConvert("xml", subject), [&] { text = WriteXml(subject); });
    return text;
}

bool FromXml(const std::string& text, const Subject& subject) {
    return Attempt("此xmlString无法转成对象:", [&] { ReadXml(text, subject); });
}

bool ToXmlFile(const std::string& path, const Subject& subject) {
    return Attempt(CannotConvert("xml", subject), [&] { ToXmlFileOrThrow(path, subject); });
}

bool FromXmlFile(const std::string& path, const Subject& subject) {
    // With an error code, exists does not throw: a path that cannot be examined counts as missing.
    std::error_code unreachable;
    if (!std::filesystem::exists(path, unreachable)) {
        Log::Warn("Xml文件不存在:{}", path);
        return false;
    }
    // Declared outside the try so that the handler can log the content. It is still empty if
    // reading the file was what failed.
    std::string text;
    try {
        text = FileHelper::ReadAll(path);
        ReadXml(text, subject);
        return true;
    } catch (const std::exception& error) {
        Log::Error("此xml无法转成对象: {}, {}\n content:{}", path, error.what(), text);
        return false;
    }
}

// The XML is complete before WriteAll opens the file, so a failed conversion leaves an existing
// file untouched.
void ToXmlFileOrThrow(const std::string& path, const Subject& subject) {
    FileHelper::WriteAll(path, WriteXml(subject));
}

// The result is never false; the bool is there to fit Create's function pointer.
bool FromXmlFileOrThrow(const std::string& path, const Subject& subject) {
    ReadXml(FileHelper::ReadAll(path), subject);
    return true;
}

bool ToJsonFile(const std::string& path, const Subject& subject) {
    const auto write = [&] { FileHelper::WriteAll(path, JsonForm::Write(subject.value)); };
    return Attempt(CannotConvert("json", subject), write, Log::Level::Warn);
}

bool FromJsonFile(const std::string& path, const Subject& subject) {
    return Attempt(
        "json解析失败，", [&] { JsonForm::Read(FileHelper::ReadAll(path), subject.value); }, Log::Level::Warn);
}

}  // namespace SerializeHelper::detail

}  // namespace gf
