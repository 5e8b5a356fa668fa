#include "engine/core/heap_tuning.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>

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
/// How far ahead of what the heap has handed out its memory is kept resident: more than a few seconds of rewind
/// snapshots of a large scene take between two looks.
constexpr std::size_t Ahead = 8 * Megabyte;
/// The calls between two looks.
constexpr int LookEvery = 8;
constexpr std::uintptr_t SmallPage = 4096;

/// The thread that tuned the heap, whose allocations come from the heap that it tuned.
std::thread::id tunedBy;
/// Every page below this that the heap may still hand out has been written.
std::uintptr_t residentEnd = 0;
int callsSinceLook = 0;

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
    tunedBy = std::this_thread::get_id();
}

}  // namespace

void TuneHeap() {
    static std::once_flag once;
    std::call_once(once, Tune);
}

void FaultHeapAhead() {
    if (tunedBy != std::this_thread::get_id() || ++callsSinceLook < LookEvery) {
        return;
    }
    callsSinceLook = 0;
    // A block of this size comes from the start of the heap's unused top, which is where the allocations after it
    // will come from once it is freed; freeing it gives it back to the top, and the pages that were written stay.
    auto* const block = static_cast<volatile char*>(std::malloc(Ahead));
    if (block == nullptr) {
        return;
    }
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t from = std::max(start, (residentEnd + SmallPage - 1) / SmallPage * SmallPage);
    const std::uintptr_t to = std::min(start + Ahead, from + HugePage);
    // Written, not read: reading an untouched page maps the shared page of zeros and leaves the fault for later.
    for (std::uintptr_t page = from; page < to; page += SmallPage) {
        block[page - start] = 0;
    }
    residentEnd = std::max(residentEnd, to);
    std::free(const_cast<char*>(block));
}

}  // namespace engine
