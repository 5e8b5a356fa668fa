#include "support/heap.h"

#include <malloc.h>

/// Present only when a sanitizer has replaced the allocator. The name is the sanitizers' own.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT

namespace plonx {

std::int64_t LiveHeapBytes() {
    if (__sanitizer_get_current_allocated_bytes) {
        return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
    }
    const auto heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

}  // namespace plonx
