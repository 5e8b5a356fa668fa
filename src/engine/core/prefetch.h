#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// Starts to fetch the first bytes of an object that is about to be read. Objects lie scattered in memory, and a loop
/// with a short body would spend most of its time waiting for them.
inline void Prefetch(const void* object, std::size_t bytes = 1) {
    constexpr std::size_t CacheLine = 64;
    const auto* first = static_cast<const std::byte*>(object);
    for (std::size_t offset = 0; offset < bytes; offset += CacheLine) {
        __builtin_prefetch(first + offset);
    }
    // An object seldom starts on a line, so its last bytes may lie in one line more than their count needs.
    if (bytes > 1) {
        __builtin_prefetch(first + bytes - 1);
    }
}

/// How many turns of such a loop a fetch takes.
inline constexpr std::size_t PrefetchLead = 6;

/// Prefetches for a loop that is at `index`. Items may be null.
template <class T>
void PrefetchAhead(const std::vector<T*>& items, std::size_t index, std::size_t bytes) {
    if (index + PrefetchLead < items.size() && items[index + PrefetchLead]) {
        Prefetch(items[index + PrefetchLead], bytes);
    }
}

}  // namespace engine
