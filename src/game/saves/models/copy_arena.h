#pragma once

#include <cstddef>

namespace plonx {

/// Memory for many small copies that die together: they are carved in turn from large blocks, and each block is
/// freed at once when the last copy in it is, on whichever thread that is. Taking memory from an arena is for the
/// thread that made it; giving it back is for any.
class CopyArena {
public:
    /// Blocks are of this size, and begin on a multiple of it, so that a copy finds its block from its own address.
    static constexpr std::size_t BlockBytes = std::size_t{16} * 1024;

    CopyArena() = default;
    ~CopyArena();
    CopyArena(const CopyArena&) = delete;
    CopyArena& operator=(const CopyArena&) = delete;

    /// `alignment` is a power of two below `BlockBytes`. Fails by throwing `std::bad_alloc`.
    void* Allocate(std::size_t bytes, std::size_t alignment);
    /// Memory from any arena, which may be gone by now.
    static void Free(void* memory) noexcept;

private:
    struct Block;

    void* CarveFromCurrent(std::size_t bytes, std::size_t alignment);

    Block* _current = nullptr;
    std::byte* _next = nullptr;
    std::byte* _end = nullptr;
};

/// A standard allocator over the arena of the detached copies being made on this thread (`DetachedCopies`); only
/// made while there is one.
template <class T>
class CopyAllocator {
public:
    using value_type = T;

    explicit CopyAllocator(CopyArena& arena) : _arena(&arena) {}
    template <class U>
    // NOLINTNEXTLINE(google-explicit-constructor): allocators rebind by implicit conversion.
    CopyAllocator(const CopyAllocator<U>& other) : _arena(other.Arena()) {}

    T* allocate(std::size_t count) { return static_cast<T*>(_arena->Allocate(count * sizeof(T), alignof(T))); }
    void deallocate(T* copy, std::size_t /*count*/) noexcept { CopyArena::Free(copy); }

    /// The arena may be gone once the copies are made: only `allocate` reads it.
    CopyArena* Arena() const { return _arena; }

    template <class U>
    bool operator==(const CopyAllocator<U>& /*other*/) const {
        return true;
    }

private:
    CopyArena* _arena;
};

}  // namespace plonx
