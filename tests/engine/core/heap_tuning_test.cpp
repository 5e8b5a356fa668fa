#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/core/heap_tuning.h"

/// Present only when a sanitizer has replaced the allocator. The name is the sanitizers' own.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT

namespace engine {
namespace {

constexpr std::size_t Megabyte = std::size_t{1} << 20;
/// Larger than a huge page, so that the write of its header cannot make all of a new block resident.
constexpr std::size_t BlockBytes = 3 * Megabyte;

/// Allocates nothing, which would change where the heap's next blocks lie.
bool IsResident(const void* block) {
    static std::array<unsigned char, 2048> pages;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block) / page * page;
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(block) + BlockBytes;
    const std::size_t count = (end - start + page - 1) / page;
    EXPECT_LE(count, pages.size());
    EXPECT_EQ(mincore(reinterpret_cast<void*>(start), end - start, pages.data()), 0);
    return std::all_of(pages.begin(), pages.begin() + static_cast<std::ptrdiff_t>(count),
                       [](unsigned char state) { return (state & 1) != 0; });
}

void ExpectWrittenAhead() {
    TuneHeap();
    // Blocks are taken until one lies past all that the process has written, at the heap's unused top.
    std::vector<void*> held;
    held.reserve(64);
    void* fresh = nullptr;
    while (fresh == nullptr && held.size() < 64) {
        void* block = std::malloc(BlockBytes);
        ASSERT_NE(block, nullptr);
        (IsResident(block) ? held.push_back(block) : void(fresh = block));
    }
    ASSERT_NE(fresh, nullptr);
    std::free(fresh);

    // A look makes a huge page more resident, and most calls only count towards the next look.
    for (int call = 0; call < 64; ++call) {
        FaultHeapAhead();
    }
    void* again = std::malloc(BlockBytes);
    EXPECT_EQ(again, fresh);
    EXPECT_TRUE(IsResident(again));
    std::free(again);
    for (void* block : held) {
        std::free(block);
    }
}

TEST(HeapTuningTest, TheMemoryThatTheHeapHandsOutNextIsWrittenAheadOfItsUse) {
    if (__sanitizer_get_current_allocated_bytes) {
        GTEST_SKIP() << "A sanitizer's allocator is not tuned";
    }
    // In a process of its own: the game's tests before it have written ahead of the heap already, and the system may
    // since have taken back pages that were written and never used, which the heap cannot know of.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ExpectWrittenAhead();
            std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
}

}  // namespace
}  // namespace engine
