/*
 * Cuts a text in one pass, starting a new piece at each separator.
 */
#include "game/common/utilities/split.h"

namespace plonx {

std::vector<std::string> Split(std::string_view text, char separator) {
    // One piece exists from the start, so `back()` is valid.
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

}  // namespace plonx
