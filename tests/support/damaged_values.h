#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/random.h"

namespace plonx {

/// Swaps the value of a member of a JSON text, picked at random, for one that no game would write or for another of the
/// text's own. Changed bytes mostly stop at the parser; whole values reach what reads them.
void ReplaceValue(std::string& text, engine::RandomSource& random);

/// Changes bytes in place, as a fuzzer's own mutation does, and returns the new size.
using ByteMutation = std::size_t (*)(std::uint8_t* data, std::size_t size, std::size_t maxSize);

/// A fuzzer's mutation of a JSON text: mostly `ReplaceValue`, and with the chance given, `changeBytes`. A text that
/// grows past `maxSize` is left as it was.
std::size_t MutateValues(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed, float byteChance,
                         ByteMutation changeBytes);

}  // namespace plonx
