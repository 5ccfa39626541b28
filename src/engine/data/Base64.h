#pragma once

#include <optional>
#include <string>
#include <string_view>

// The standard alphabet, with "=" padding and no line breaks.
namespace gf::Base64 {

std::string Encode(std::string_view bytes);
// Nothing for text that is not Base64. White space is skipped.
std::optional<std::string> Decode(std::string_view text);

}  // namespace gf::Base64
