/*
 * Converts between raw bytes and Base64 text through OpenSSL's block functions, sizing each output
 * string beforehand because those functions write to a bare pointer.
 */
#include "engine/data/Base64.h"

#include <openssl/evp.h>

namespace gf::Base64 {
namespace {

const unsigned char* In(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Out(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string Encode(std::string_view bytes) {
    // The extra byte takes the NUL that EVP_EncodeBlock writes after the text: 4 bytes need 2 * 4
    // + 1 = 9, and the resize then leaves 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL takes "=" anywhere, as a zero digit, and trims a trailing "-".
    const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && digits.back() != '=')) return std::nullopt;
    std::string bytes(digits.size() / 4 * 3, '\0');
    if (digits.empty()) return bytes;
    if (EVP_DecodeBlock(Out(bytes), In(digits), static_cast<int>(digits.size())) != std::ssize(bytes))
        return std::nullopt;
    // OpenSSL decodes padding as zero bytes: "TQ==" fills 3, of which 3 - 2 = 1 is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace gf::Base64
