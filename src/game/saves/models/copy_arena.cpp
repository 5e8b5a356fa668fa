#include "game/saves/models/copy_arena.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>

namespace plonx {

/// Heads each block. Every copy in the block holds it, and so does the arena while it carves from it.
struct CopyArena::Block {
    std::atomic<std::size_t> Holders{1};
};

namespace {

constexpr std::size_t HeadBytes = alignof(std::max_align_t);
static_assert(sizeof(std::atomic<std::size_t>) <= HeadBytes);

void Release(std::atomic<std::size_t>& holders, void* block) noexcept {
    if (holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        std::free(block);
    }
}

}  // namespace

CopyArena::~CopyArena() {
    if (_current != nullptr) {
        Release(_current->Holders, _current);
    }
}

void* CopyArena::CarveFromCurrent(std::size_t bytes, std::size_t alignment) {
    if (_current == nullptr) {
        return nullptr;
    }
    void* start = _next;
    auto space = static_cast<std::size_t>(_end - _next);
    if (std::align(alignment, bytes, start, space) == nullptr) {
        return nullptr;
    }
    _next = static_cast<std::byte*>(start) + bytes;
    _current->Holders.fetch_add(1, std::memory_order_relaxed);
    return start;
}

void* CopyArena::Allocate(std::size_t bytes, std::size_t alignment) {
    // A copy of no bytes still takes one, lest it lie at the end of its block, where the next block's head is; and the
    // sizes reckoned below must not wrap.
    bytes = bytes == 0 ? 1 : bytes;
    if (alignment >= BlockBytes || bytes > std::numeric_limits<std::size_t>::max() / 2) {
        throw std::bad_alloc();
    }
    if (void* carved = CarveFromCurrent(bytes, alignment)) {
        return carved;
    }
    // A copy that is larger than a quarter of a block has one of its own, which may run past the first block's
    // length: its address is within that length still, so that it finds the head.
    const bool isLarge = bytes + alignment > BlockBytes / 4;
    const std::size_t size =
        isLarge ? (HeadBytes + alignment + bytes + BlockBytes - 1) / BlockBytes * BlockBytes : BlockBytes;
    void* memory = std::aligned_alloc(BlockBytes, size);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    auto* block = new (memory) Block();
    auto* first = static_cast<std::byte*>(memory) + HeadBytes;
    if (isLarge) {
        void* start = first;
        std::size_t space = size - HeadBytes;
        return std::align(alignment, bytes, start, space);
    }
    if (_current != nullptr) {
        Release(_current->Holders, _current);
    }
    _current = block;
    _next = first;
    _end = static_cast<std::byte*>(memory) + BlockBytes;
    return CarveFromCurrent(bytes, alignment);
}

void CopyArena::Free(void* memory) noexcept {
    auto* block = reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(memory) & ~(BlockBytes - 1));
    Release(block->Holders, block);
}

}  // namespace plonx
