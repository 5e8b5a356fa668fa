#include "engine/storage/json_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace engine::json_text {
namespace {

constexpr int SmallestPlainExponent = -4;

/// Appends d.ddd × 10^exponent without an exponent, with at least one digit on each side of the point.
void AppendPlain(std::string& out, std::string_view digits, int exponent) {
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
        return;
    }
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
    std::from_chars(mark[1] == '+' ? mark + 2 : mark + 1, end, exponent);

    std::string digits(buffer.begin(), mark);
    std::erase(digits, '.');
    const int plainDigits = std::max(std::numeric_limits<Float>::digits10 + 1, static_cast<int>(digits.size()));
    if (exponent >= SmallestPlainExponent && exponent < plainDigits) {
        AppendPlain(out, digits, exponent);
        return;
    }
    *mark = 'E';
    out.append(buffer.begin(), end);
}

/// The length of the well-formed UTF-8 sequence of two to four bytes that the text starts with, or 0.
std::size_t SequenceLength(std::string_view text) {
    constexpr std::array<char32_t, 5> Smallest{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead >= 0xF0 ? 4 : (lead >= 0xE0 ? 3 : 2);
    if (lead < 0xC0 || lead > 0xF4 || text.size() < length) {
        return 0;
    }
    char32_t code = lead & (0x7FU >> length);
    for (const char next : text.substr(1, length - 1)) {
        const auto byte = static_cast<unsigned char>(next);
        if ((byte & 0xC0U) != 0x80) {
            return 0;
        }
        code = (code << 6U) | (byte & 0x3FU);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < Smallest[length] || code > 0x10FFFF || isSurrogate ? 0 : length;
}

void AppendAscii(std::string& out, char character) {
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

void AppendNumber(std::string& out, float value) {
    AppendFloat(out, value);
}

void AppendNumber(std::string& out, double value) {
    AppendFloat(out, value);
}

void AppendString(std::string& out, std::string_view text) {
    out += '"';
    while (!text.empty()) {
        std::size_t length = 1;
        if (static_cast<unsigned char>(text[0]) < 0x80) {
            AppendAscii(out, text[0]);
        } else if (const std::size_t sequence = SequenceLength(text); sequence > 0) {
            length = sequence;
            out += text.substr(0, length);
        } else {
            out += "\xEF\xBF\xBD";
        }
        text.remove_prefix(length);
    }
    out += '"';
}

}  // namespace engine::json_text
