/*
 * Hashes bytes with a single OpenSSL call and spells the 16 digest bytes as 32 digits; FileMD5
 * holds the whole file in memory to do so.
 */
#include "framework/util/MD5Helper.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <array>
#include <stdexcept>

#include "framework/util/FileHelper.h"

namespace gf {

std::string MD5Helper::Digest(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    // Two digits per byte keep leading zeros: 10 becomes 0a.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string MD5Helper::FileMD5(const std::string& filePath) {
    return Digest(FileHelper::ReadAll(filePath));
}

}  // namespace gf
