/*
 * Damages JSON-like text for robustness tests by swapping one member's value for a hostile one or
 * for another value from the same text. MutateValues fits this to a byte buffer and, by chance,
 * hands the buffer to a plain byte mutation instead.
 */
#include "support/damaged_values.h"

#include <string_view>
#include <utility>

namespace plonx {
namespace {

// Spliced in as they stand, so strings carry their own quotes.
constexpr std::string_view HostileValues[] = {
    "0",         "-1",    "1",       "2",        "7",          "255",         "1E-30",   "100000.0",
    "-100000.0", "1E+19", "3.4E+38", "-3.4E+38", "2147483647", "-2147483648", "\"NaN\"", "\"Infinity\"",
    "true",      "false", "null",    "\"\"",     "[]",         "{}",
};

/// Where the value of a member that is picked at random begins and ends. The end is npos when there is none.
std::pair<std::size_t, std::size_t> PickValue(const std::string& text, RandomSource& random) {
    // Starts at a random place and takes the next key after it.
    const std::size_t key = text.find("\":", random.Range(0, static_cast<int>(text.size())));
    if (key == std::string::npos) {
        return {0, key};
    }
    int depth = 0;
    for (std::size_t at = key + 2; at < text.size(); ++at) {
        const bool closes = text[at] == '}' || text[at] == ']';
        // Commas followed by a space count as text. In {"a":[1,2],"b":3} the comma inside the
        // brackets is skipped by depth, and the value of "a" is [1,2].
        const bool separates = text[at] == ',' && text[at + 1] != ' ';
        if (depth == 0 && (closes || separates)) {
            return {key + 2, at};
        }
        depth += (text[at] == '{' || text[at] == '[') - closes;
    }
    return {0, std::string::npos};
}

}  // namespace

void ReplaceValue(std::string& text, RandomSource& random) {
    const auto [begin, end] = PickValue(text, random);
    const auto [otherBegin, otherEnd] = PickValue(text, random);
    if (end == std::string::npos) {
        return;
    }
    const bool borrows = otherEnd != std::string::npos && random.Value() < 0.2f;
    const std::string value =
        borrows ? text.substr(otherBegin, otherEnd - otherBegin)
                : std::string(HostileValues[random.Range(0, static_cast<int>(std::size(HostileValues)))]);
    text.replace(begin, end - begin, value);
}

std::size_t MutateValues(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed, float byteChance,
                         ByteMutation changeBytes) {
    // The same seed and input give the same change.
    RandomSource random(seed);
    if (random.Value() < byteChance) {
        return changeBytes(data, size, maxSize);
    }
    std::string text(data, data + size);
    ReplaceValue(text, random);
    // A result over `maxSize` is dropped, leaving the data and size unchanged.
    return text.size() <= maxSize ? text.copy(reinterpret_cast<char*>(data), text.size()) : size;
}

}  // namespace plonx
