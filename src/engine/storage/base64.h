#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Base64 in the standard alphabet, padded with '='.
std::string EncodeBase64(std::span<const std::uint8_t> bytes);

/// Throws std::invalid_argument unless the text is padded Base64 and nothing else.
std::vector<std::uint8_t> DecodeBase64(std::string_view text);

}  // namespace engine
