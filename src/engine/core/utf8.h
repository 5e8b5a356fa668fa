#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Reads the character at a byte offset and moves the offset past it. A malformed byte reads as U+FFFD.
char32_t ReadUtf8(std::string_view text, size_t& offset);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The length in UTF-16 units, in which limits on names are counted.
size_t Utf16Length(std::u32string_view text);
size_t Utf16Length(std::string_view utf8);

}  // namespace engine
