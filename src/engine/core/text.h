#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace engine {

/// Only the letters of ASCII count as having a case.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

/// The number that the whole text spells, in any locale; nothing when it spells none, or one that `T` cannot hold.
/// An integer may be given its base.
template <class T, class... Base>
std::optional<T> ParseNumber(std::string_view text, Base... base) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace engine
