/*
 * Builds address text with libcurl's escaping, which OfFile applies to a whole path.
 */
#include "engine/platform/Url.h"

#include <curl/curl.h>

#include <filesystem>
#include <memory>

#include "engine/core/Strings.h"

namespace gf::Url {

std::string Encode(std::string_view text) {
    if (text.empty()) return {};  // To curl, a length of 0 means "up to the terminator".
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

std::string OfFile(const std::string& path) {
    const std::filesystem::path absolute = std::filesystem::current_path() / path;
    // Encode escapes slashes too, so they are put back. A literal "%2F" in a name survives, since
    // it was encoded as "%252F".
    return "file://" + Strings::ReplaceAll(Encode(absolute.lexically_normal().string()), "%2F", "/");
}

}  // namespace gf::Url
