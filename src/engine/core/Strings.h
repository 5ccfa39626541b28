#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text helpers. Every std::string is UTF-8; nothing here depends on the locale.
namespace gf::Strings {

// Malformed bytes become U+FFFD.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);
// The length as the server counts it: characters beyond U+FFFF count twice.
int Utf16Length(std::string_view utf8);

std::string ToLowerAscii(std::string_view text);
std::string_view Trim(std::string_view text);
// Keeps empty pieces. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The runs between white space.
std::vector<std::string_view> Words(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

// C0 and C1 control characters, DEL, and the format characters that hide text or change its order: what can end a
// line, move a terminal's cursor, retitle its window, or make a text read otherwise than it is.
bool IsControl(char32_t code);
// The text less its control characters. Malformed bytes stay as they are.
std::string WithoutControls(std::string_view utf8);
// The text as a terminal may print it: each control character as \u001b, each malformed byte as \xff.
std::string Printable(std::string_view utf8);

// The whole text as a number, or nothing.
std::optional<long long> ToInteger(std::string_view text);
std::optional<double> ToReal(std::string_view text);

}  // namespace gf::Strings
