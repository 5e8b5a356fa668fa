#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// How single values are spelt in the JSON that we write.
namespace engine::json_text {

void AppendInteger(std::string& out, std::int64_t value);
/// An array of numbers.
void AppendBytes(std::string& out, std::span<const std::uint8_t> bytes);

/// The shortest text that reads back to the same value: 1.0, 0.1, 1E-05. JSON has no numbers for NaN and the
/// infinities, so they are written as strings.
void AppendNumber(std::string& out, float value);
void AppendNumber(std::string& out, double value);

/// Quotes and escapes the text. Bytes that are not UTF-8 become U+FFFD, since a reader would refuse the whole file.
void AppendString(std::string& out, std::string_view text);

}  // namespace engine::json_text
