#pragma once

#include <string>

#include "engine/core/random.h"

namespace plonx {

/// Swaps the value of a member of a JSON text, picked at random, for one that no game would write or for another of the
/// text's own. Changed bytes mostly stop at the parser; whole values reach what reads them.
void ReplaceValue(std::string& text, engine::RandomSource& random);

}  // namespace plonx
