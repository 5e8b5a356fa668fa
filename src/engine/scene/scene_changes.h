#pragma once

#include <cstdint>

namespace engine {
namespace detail {

/// Grows whenever a component is added to a node or freed from one, anywhere.
extern std::uint64_t ComponentChanges;
/// Grows whenever a node is attached, detached, moved among its siblings or switched on or off, anywhere.
extern std::uint64_t TreeChanges;

}  // namespace detail

/// While this stands, every node has the components that it had, so what was found on one may be kept.
inline std::uint64_t ComponentChanges() {
    return detail::ComponentChanges;
}

/// While this and `ComponentChanges` stand, every tree has the nodes, the order, the switches and the components that
/// it had, so what was found by walking one may be kept.
inline std::uint64_t TreeChanges() {
    return detail::TreeChanges;
}

}  // namespace engine
