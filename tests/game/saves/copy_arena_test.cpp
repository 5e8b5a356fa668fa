#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "game/saves/models/model.h"

namespace plonx {
namespace {

class NoteModel final : public Model<NoteModel, ISavableRuntimeModel> {
public:
    std::string Text;
    std::shared_ptr<NoteModel> Inner;

    NoteModel() = default;
    NoteModel(const NoteModel& other) : Text(other.Text), Inner(CloneOf(other.Inner)) {}
};

/// Larger than a block.
class BigModel final : public Model<BigModel, ISavableRuntimeModel> {
public:
    std::array<std::uint8_t, CopyArena::BlockBytes + 8> Bytes{};
};

bool IsAligned(const void* address, std::size_t alignment) {
    return reinterpret_cast<std::uintptr_t>(address) % alignment == 0;
}

TEST(CopyArenaTest, CarvesAlignedBlocksThatDoNotOverlap) {
    CopyArena arena;
    struct Case {
        std::size_t Bytes;
        std::size_t Alignment;
    };
    // Small ones of odd sizes, one that fills most of a block, one past it, and an over-aligned one.
    const Case cases[] = {{1, 1},
                          {3, 2},
                          {24, 8},
                          {40, 16},
                          {CopyArena::BlockBytes / 5, 8},
                          {7, 4},
                          {CopyArena::BlockBytes * 3, 16},
                          {64, 64},
                          {5, 1},
                          {CopyArena::BlockBytes - 8, 8},
                          {16, 8}};
    std::vector<std::pair<std::byte*, std::size_t>> carved;
    for (const Case& wanted : cases) {
        auto* start = static_cast<std::byte*>(arena.Allocate(wanted.Bytes, wanted.Alignment));
        ASSERT_NE(start, nullptr);
        EXPECT_TRUE(IsAligned(start, wanted.Alignment)) << wanted.Bytes;
        std::fill_n(start, wanted.Bytes, std::byte{0x5a});
        carved.emplace_back(start, wanted.Bytes);
    }
    for (std::size_t i = 0; i < carved.size(); ++i) {
        for (std::size_t j = i + 1; j < carved.size(); ++j) {
            const auto [a, aBytes] = carved[i];
            const auto [b, bBytes] = carved[j];
            EXPECT_TRUE(a + aBytes <= b || b + bBytes <= a) << i << " and " << j << " overlap";
        }
    }
    for (const auto& [start, bytes] : carved) {
        CopyArena::Free(start);
    }
}

// The copies outlive the arena that made them, and are freed one by one, here on another thread.
TEST(CopyArenaTest, DetachedCopiesOutliveTheirArenaAndFreeAnywhere) {
    NoteModel live;
    live.Text = std::string(100, 'n');
    live.Inner = std::make_shared<NoteModel>();
    live.Inner->Text = std::string(CopyArena::BlockBytes, 'i');

    BigModel big;
    big.Bytes.back() = 7;
    std::vector<std::shared_ptr<NoteModel>> copies;
    std::vector<std::shared_ptr<BigModel>> bigCopies;
    {
        CopyArena arena;
        const DetachedCopies detached(arena);
        // Enough for several blocks.
        for (std::size_t i = 0; i < 4 * CopyArena::BlockBytes / sizeof(NoteModel); ++i) {
            copies.push_back(live.Clone());
            if (i % 100 == 0) {
                bigCopies.push_back(big.Clone());
            }
            {
                // An inner scope without an arena of its own goes on using the outer one.
                const DetachedCopies nested;
                EXPECT_EQ(DetachedCopies::Arena(), &arena);
            }
        }
        EXPECT_EQ(DetachedCopies::Arena(), &arena);
    }
    EXPECT_EQ(DetachedCopies::Arena(), nullptr);

    const std::shared_ptr<NoteModel> kept = copies.front()->Inner;
    std::thread([&copies] {
        for (std::size_t i = 0; i < copies.size(); i += 2) {
            copies[i].reset();
        }
    }).join();
    for (const auto& copy : copies) {
        if (copy) {
            EXPECT_EQ(copy->Text, live.Text);
            EXPECT_EQ(copy->Inner->Text, live.Inner->Text);
        }
    }
    copies.clear();
    EXPECT_EQ(kept->Text, live.Inner->Text);
    for (const auto& copy : bigCopies) {
        EXPECT_EQ(copy->Bytes, big.Bytes);
    }

    // Copies made outside any arena come from the heap, as before.
    EXPECT_EQ(live.Clone()->Inner->Text, live.Inner->Text);
}

// No request, however odd, may give an address at a block's very start: that is where the head of the block that
// Free would release lies, be it the arena's own or the heap's memory after it.
TEST(CopyArenaTest, GivesNoAddressOfABlocksHead) {
    const auto isAtHead = [](const void* address) {
        return reinterpret_cast<std::uintptr_t>(address) % CopyArena::BlockBytes == 0;
    };
    CopyArena arena;
    std::vector<void*> carved{arena.Allocate(1, 1)};
    // The rest of that block, to its last byte, and then nothing at all.
    auto left = CopyArena::BlockBytes - reinterpret_cast<std::uintptr_t>(carved[0]) % CopyArena::BlockBytes - 1;
    for (; left > 0; left -= std::min<std::size_t>(left, 1000)) {
        carved.push_back(arena.Allocate(std::min<std::size_t>(left, 1000), 1));
    }
    const struct {
        std::size_t Bytes;
        std::size_t Alignment;
    } cases[] = {{0, 1}, {0, 16}, {0, 4096}};
    for (const auto& wanted : cases) {
        void* start = arena.Allocate(wanted.Bytes, wanted.Alignment);
        ASSERT_NE(start, nullptr);
        ASSERT_FALSE(isAtHead(start)) << wanted.Bytes << " bytes on " << wanted.Alignment;
        carved.push_back(start);
    }
    for (void* start : carved) {
        CopyArena::Free(start);
    }
}

// A request too large for memory, or aligned past a block, fails as the arena says, and gives no pointer to too little
// or to a block's head.
TEST(CopyArenaTest, RefusesWhatCannotBe) {
    constexpr std::size_t Most = std::numeric_limits<std::size_t>::max();
    CopyArena arena;
    void* aligned = nullptr;
    EXPECT_THROW(aligned = arena.Allocate(8, CopyArena::BlockBytes), std::bad_alloc);
    if (aligned != nullptr && reinterpret_cast<std::uintptr_t>(aligned) % CopyArena::BlockBytes != 0) {
        CopyArena::Free(aligned);
    }
    for (const std::size_t bytes : {Most - 7, Most - 100}) {
        void* start = nullptr;
        EXPECT_THROW(start = arena.Allocate(bytes, 8), std::bad_alloc) << bytes;
        if (start != nullptr) {
            CopyArena::Free(start);
        }
    }
}

}  // namespace
}  // namespace plonx
