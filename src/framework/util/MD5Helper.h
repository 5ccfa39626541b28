#pragma once

#include <string>
#include <string_view>

namespace gf {

// MD5 digests in lower-case hexadecimal.
namespace MD5Helper {

// The rest of the designed surface, kept for completeness: nothing in the game calls these.
std::string Digest(std::string_view bytes);
// Throws when the file cannot be read.
std::string FileMD5(const std::string& filePath);

}  // namespace MD5Helper

}  // namespace gf
