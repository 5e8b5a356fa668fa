#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace plonx {

/// Hashes a string and a string view alike, so that a table keyed by text is asked without making a string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>()(text); }
};

}  // namespace plonx
