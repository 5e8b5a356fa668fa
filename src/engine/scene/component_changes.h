#pragma once

#include <cstdint>

namespace engine {
namespace detail {

/// Grows whenever a component is added to a node or freed from one, anywhere.
extern std::uint64_t ComponentChanges;

}  // namespace detail

/// While this stands, every node has the components that it had, so what was found on one may be kept.
inline std::uint64_t ComponentChanges() {
    return detail::ComponentChanges;
}

}  // namespace engine
