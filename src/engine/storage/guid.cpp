/*
 * Formats 128 bits, random or hashed from a text, as a GUID. Both public makers go through
 * `GuidText`, which overwrites the version and variant bits, so 122 bits carry the content.
 * `GuidOf` hashes the same text under two salts, since one hash gives just 64 bits.
 */
#include "engine/storage/guid.h"

#include <fmt/format.h>

#include "engine/core/random.h"

namespace engine {
namespace {

constexpr std::uint64_t RandomVersion = 4;
constexpr std::uint64_t CustomVersion = 8;

std::string GuidText(std::uint64_t high, std::uint64_t low, std::uint64_t version) {
    constexpr std::uint64_t Variant = 0x8000;
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32U, (high >> 16U) & 0xFFFFU,
                       (high & 0x0FFFU) | (version << 12U), ((low >> 48U) & 0x3FFFU) | Variant, low & 0xFFFFFFFFFFFFU);
}

}  // namespace

std::string NewGuid() {
    // Drawn in its own statement, since C++ leaves open in which order two arguments are
    // evaluated.
    const std::uint64_t high = Random::Bits();
    return GuidText(high, Random::Bits(), RandomVersion);
}

std::string GuidOf(std::string_view text) {
    return GuidText(StableHash(text, 1), StableHash(text, 2), CustomVersion);
}

std::uint64_t StableHash(std::string_view text, std::uint64_t salt) {
    // FNV-1a, whose last bytes reach few bits, followed by a round that spreads them.
    std::uint64_t hash = 0xCBF29CE484222325U ^ (salt * 0x9E3779B97F4A7C15U);
    for (const char character : text) {
        hash = (hash ^ static_cast<unsigned char>(character)) * 0x100000001B3U;
    }
    hash = (hash ^ (hash >> 32U)) * 0xD6E8FEB86659FD93U;
    return hash ^ (hash >> 32U);
}

}  // namespace engine
