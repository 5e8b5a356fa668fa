#pragma once

#include <cstdint>

namespace plonx {

/// The bytes that the process has allocated and not yet freed.
std::int64_t LiveHeapBytes();

}  // namespace plonx
