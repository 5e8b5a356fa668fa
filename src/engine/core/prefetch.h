#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

/// For a loop that is at `index`: starts to fetch the first bytes of the item a few places on, or of what `target`
/// gives for it. Objects lie scattered in memory, and a short loop body would spend most of its time waiting for them.
template <class T, class Target = std::identity>
void PrefetchAhead(const std::vector<T*>& items, std::size_t index, std::size_t bytes, Target target = {}) {
    constexpr std::size_t Lead = 6;
    constexpr std::size_t CacheLine = 64;
    if (index + Lead >= items.size() || !items[index + Lead]) {
        return;
    }
    const auto* first = reinterpret_cast<const std::byte*>(target(items[index + Lead]));
    for (std::size_t offset = 0; offset < bytes; offset += CacheLine) {
        __builtin_prefetch(first + offset);
    }
}

}  // namespace engine
