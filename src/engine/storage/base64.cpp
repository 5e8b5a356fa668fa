/*
 * Converts bytes to Base64 and back with OpenSSL's block functions, sizing each buffer beforehand
 * and cutting off the bytes that padding stands for.
 */
#include "engine/storage/base64.h"

#include <algorithm>
#include <stdexcept>

#include <openssl/evp.h>

namespace engine {

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
    // Each started group of 3 bytes takes 4 characters: 4 bytes give (4 + 2) / 3 * 4 = 8. The
    // library's closing zero falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

std::vector<std::uint8_t> DecodeBase64(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    // The library would let white space and '=' pass in the wrong places, and count the padding as data.
    const auto isDigit = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    };
    // Everything from the first character that is no digit: "TQ==" leaves "==", but "T=Q=" leaves
    // "=Q=" and is refused.
    const std::string_view padding(std::ranges::find_if_not(text, isDigit), text.end());
    if (text.size() % 4 != 0 || !(padding.empty() || padding == "=" || padding == "==")) {
        throw std::invalid_argument("The text is not Base64");
    }
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // "TQ==" decodes to 3 bytes, of which 3 - 2 = 1 is data.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace engine
