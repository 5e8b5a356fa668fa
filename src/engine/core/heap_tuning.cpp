#include "engine/core/heap_tuning.h"

#include <cstdint>
#include <cstdlib>
#include <mutex>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr int Megabyte = 1 << 20;
/// The most that the allocator accepts.
constexpr int LargestHeapBlock = 32 * Megabyte;
/// Address space only: a page costs nothing until it is first used.
constexpr int Reserve = 256 * Megabyte;
constexpr std::uintptr_t HugePage = 2 * Megabyte;

/// These are all hints, so none is checked.
void Tune() {
    mallopt(M_MMAP_THRESHOLD, LargestHeapBlock);
    mallopt(M_TOP_PAD, Reserve);
    mallopt(M_TRIM_THRESHOLD, 2 * Reserve);

    auto* const oldEnd = static_cast<char*>(sbrk(0));
    // More than the heap holds, which makes it grow by the reserve. Volatile, or it would be optimised away.
    void* volatile block = std::malloc(LargestHeapBlock / 2);
    std::free(block);

    char* const first = oldEnd + (HugePage - reinterpret_cast<std::uintptr_t>(oldEnd) % HugePage);
    if (auto* const newEnd = static_cast<char*>(sbrk(0)); newEnd > first) {
        madvise(first, static_cast<std::size_t>(newEnd - first), MADV_HUGEPAGE);
    }
}

}  // namespace

void TuneHeap() {
    static std::once_flag once;
    std::call_once(once, Tune);
}

}  // namespace engine
