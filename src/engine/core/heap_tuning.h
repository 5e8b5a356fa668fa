#pragma once

namespace engine {

/// Sets the allocator up for a game, which takes and frees megabytes at a time: pictures that are being painted, and
/// rewind snapshots. Left alone it gives them back to the system, and pays a page fault for every 4 KB the next time.
/// Only the first call in a process does anything.
void TuneHeap();

/// Makes resident now the memory that the heap will hand out next, up to a huge page of it at a call, so that the page
/// fault of its first use is paid here rather than by whatever allocates it: on a virtual machine a fault on a new huge
/// page can take milliseconds. Call it where a frame has time to spare; most calls only look. Does nothing before
/// TuneHeap, and is for the thread that called it.
void FaultHeapAhead();

}  // namespace engine
