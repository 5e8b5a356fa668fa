#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A random GUID as 36 characters: lower-case hexadecimal groups of 8, 4, 4, 4 and 12. It follows the run's seed.
std::string NewGuid();

/// The GUID that stands for a text, in the same form. Saves depend on it: it must never change.
std::string GuidOf(std::string_view text);

/// A hash that is the same in every run and build. Saves depend on it: it must never change.
std::uint64_t StableHash(std::string_view text, std::uint64_t salt = 0);

}  // namespace engine
