#include <algorithm>
#include <array>
#include <cstdint>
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

}  // namespace
}  // namespace plonx
