#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Starts to fetch the first bytes of an object that is about to be read. Objects lie scattered in memory, and a loop
/// with a short body would spend most of its time waiting for them.
inline void Prefetch(const void* object, std::size_t bytes = 1) {
    constexpr std::uintptr_t CacheLine = 64;
    // An object seldom starts on a line, so its bytes may reach into one more line than their count needs.
    const auto start = reinterpret_cast<std::uintptr_t>(object);
    for (std::uintptr_t line = start & ~(CacheLine - 1); line < start + bytes; line += CacheLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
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
