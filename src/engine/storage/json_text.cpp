/*
 * Appends single JSON values to a string that the caller owns. Floats take the shortest digits
 * that read back as the same value, then `AppendFloat` chooses between plain and exponent form;
 * those that are not finite become strings. Text is copied in plain runs, with escapes and
 * re-encoded characters between them.
 */
#include "engine/storage/json_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/utf8.h"

namespace engine::json_text {
namespace {

constexpr int SmallestPlainExponent = -4;

/// Appends d.ddd × 10^exponent without an exponent, with at least one digit on each side of the point.
void AppendPlain(std::string& out, std::string_view digits, int exponent) {
    // For 1.5 × 10^-3 the digits are 15, and two zeros go before them: 0.0015.
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
        return;
    }
    // For 1.5 × 10^3 four digits belong before the point, so 15 is padded to 1500 and ends in
    // ".0".
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    out += digits.substr(0, whole);
    out.append(whole - std::min(whole, digits.size()), '0');
    out += '.';
    out += digits.size() > whole ? digits.substr(whole) : "0";
}

template <class Float>
void AppendFloat(std::string& out, Float value) {
    if (!std::isfinite(value)) {
        AppendString(out, std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity"));
        return;
    }
    if (std::signbit(value)) {
        out += '-';
    }

    std::array<char, 32> buffer{};
    char* end = std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::scientific).ptr;
    char* mark = std::find(buffer.begin(), end, 'e');
    int exponent = 0;
    // std::from_chars accepts a minus sign but no plus, so the plus is skipped.
    std::from_chars(mark[1] == '+' ? mark + 2 : mark + 1, end, exponent);

    std::string digits(buffer.begin(), mark);
    std::erase(digits, '.');
    // At least 16 for double and 7 for float: 1e15 is written as 1000000000000000.0, and 1e16 as
    // 1E+16.
    const int plainDigits = std::max(std::numeric_limits<Float>::digits10 + 1, static_cast<int>(digits.size()));
    if (exponent >= SmallestPlainExponent && exponent < plainDigits) {
        AppendPlain(out, digits, exponent);
        return;
    }
    *mark = 'E';
    out.append(buffer.begin(), end);
}

void AppendAscii(std::string& out, char character) {
    // The two strings run in parallel: the character at an index in the first is written as a
    // backslash and the letter at that index in the second.
    constexpr std::string_view Escaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view Letters = "\"\\bfnrt";
    if (character >= ' ' && character != '"' && character != '\\') {
        out += character;
    } else if (const std::size_t index = Escaped.find(character); index != std::string_view::npos) {
        out += '\\';
        out += Letters[index];
    } else {
        out += fmt::format("\\u{:04x}", static_cast<int>(character));
    }
}

}  // namespace

void AppendInteger(std::string& out, std::int64_t value) {
    std::array<char, 24> buffer{};
    out.append(buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value).ptr);
}

void AppendBytes(std::string& out, std::span<const std::uint8_t> bytes) {
    constexpr std::size_t LongestElement = std::string_view(",255").size();
    out += '[';
    const std::size_t start = out.size();
    // Makes room for the longest case, four characters a byte, writes straight into it and cuts
    // off the rest below.
    out.resize(start + bytes.size() * LongestElement);
    char* end = &out[start];
    for (const std::uint8_t byte : bytes) {
        end = std::to_chars(end, end + LongestElement, byte).ptr;
        *end++ = ',';
    }
    // Drops the comma after the last byte. Without bytes there is none, and the cut would take the
    // bracket.
    out.resize(bytes.empty() ? start : static_cast<std::size_t>(end - out.data()) - 1);
    out += ']';
}

void AppendNumber(std::string& out, float value) {
    AppendFloat(out, value);
}

void AppendNumber(std::string& out, double value) {
    AppendFloat(out, value);
}

void AppendString(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t offset = 0; offset < text.size();) {
        // Keys and names are mostly plain, and go in as runs.
        const auto plainEnd = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(offset), text.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte < ' ' || byte >= 0x80 || c == '"' || c == '\\';
        });
        const auto plain = static_cast<std::size_t>(plainEnd - text.begin()) - offset;
        out.append(text.substr(offset, plain));
        offset += plain;
        if (offset == text.size()) {
            break;
        }
        // ASCII moves on by one byte here; for the rest, the loop relies on `ReadUtf8` to advance
        // `offset`.
        if (static_cast<unsigned char>(text[offset]) < 0x80) {
            AppendAscii(out, text[offset++]);
        } else {
            // Going through the character mends malformed text, which would make the whole file unreadable.
            const char32_t code = ReadUtf8(text, offset);
            out += EncodeUtf8({&code, 1});
        }
    }
    out += '"';
}

}  // namespace engine::json_text
