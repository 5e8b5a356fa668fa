#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plonx {

/// The pieces between the separators, empty ones included: an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace plonx
