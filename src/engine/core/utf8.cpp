/*
 * Converts between UTF-8 and whole code points, and counts UTF-16 units. Malformed input raises no
 * error: `ReadUtf8` yields U+FFFD for it and moves on by at least one byte, so decoding reaches
 * the end of the text. `FirstOfLength` serves both directions, refusing overlong forms on reading
 * and picking the length on writing.
 */
#include "engine/core/utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t LastCharacter = 0x10FFFF;

/// The first character that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> FirstOfLength = {0, 0x80, 0x800, 0x10000};

bool IsSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

}  // namespace

// `offset` must lie within the text. For E2 82 AC the lead has three leading ones, so the length
// is 3; its low bits give 2, and the next two bytes make that 0x82 and then 0x20AC.
char32_t ReadUtf8(std::string_view text, size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const auto length = static_cast<size_t>(std::countl_one(lead));
    if (length == 0) {
        return lead;
    }
    // A single leading one marks a continuation byte that has no lead before it.
    if (length == 1 || length > FirstOfLength.size()) {
        return Replacement;
    }
    char32_t code = lead & (0x7Fu >> length);
    for (size_t read = 1; read < length; ++read) {
        // The byte that breaks a sequence is not consumed: E2 41 gives a replacement and then `A`.
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80) {
            return Replacement;
        }
        code = (code << 6) | static_cast<char32_t>(text[offset++] & 0x3F);
    }
    const bool valid = code >= FirstOfLength[length - 1] && code <= LastCharacter && !IsSurrogate(code);
    return valid ? code : Replacement;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (size_t offset = 0; offset < text.size();) {
        decoded += ReadUtf8(text, offset);
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr std::array<char32_t, 4> LeadMarks = {0x00, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (const char32_t code : text) {
        // 0x20AC lies between 0x800 and 0x10000, so two bytes follow the lead, which is 0xE0 | 2.
        auto following = static_cast<size_t>(std::ranges::upper_bound(FirstOfLength, code) - FirstOfLength.begin() - 1);
        encoded += static_cast<char>(LeadMarks[following] | (code >> (6 * following)));
        while (following-- > 0) {
            encoded += static_cast<char>(0x80 | ((code >> (6 * following)) & 0x3F));
        }
    }
    return encoded;
}

// A character from 0x10000 up takes a surrogate pair, so it counts twice.
size_t Utf16Length(std::u32string_view text) {
    const auto pairs = std::ranges::count_if(text, [](char32_t code) { return code >= FirstOfLength.back(); });
    return text.size() + static_cast<size_t>(pairs);
}

size_t Utf16Length(std::string_view utf8) {
    return Utf16Length(DecodeUtf8(utf8));
}

}  // namespace engine
