#pragma once

namespace engine {

/// Sets the allocator up for a game, which takes and frees megabytes at a time: pictures that are being painted, and
/// rewind snapshots. Left alone it gives them back to the system, and pays a page fault for every 4 KB the next time.
/// Only the first call in a process does anything.
void TuneHeap();

}  // namespace engine
