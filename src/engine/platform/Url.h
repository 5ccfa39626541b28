#pragma once

#include <string>
#include <string_view>

namespace gf::Url {

// Percent-encodes all but letters, digits and "-._~", so that the text stays one value within an address.
std::string Encode(std::string_view text);
// The address of a file on this machine.
std::string OfFile(const std::string& path);

}  // namespace gf::Url
