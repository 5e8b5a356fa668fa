/*
 * Checks that a file write replaces the whole content or leaves the old one, and that FileQueue
 * does its work in order. The queue tests take the files as evidence: the value read back shows
 * which write had landed by then.
 */
#include <csignal>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/storage/file_queue.h"
#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"
#include "harness/finish.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(Files, AWriteThatStopsHalfwayKeepsTheOldContent) {
    const TemporaryFolder folder;
    const fs::path path = folder / "new/progress";
    WriteFile(path, "a long first text");
    WriteFile(path, "old");

    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 8 bytes. With the hard one lowered too, the usual limit could
    // not be put back without privileges.
    const rlimit fullDisk{8, usual.rlim_max};
    // By default this signal ends the process; when it is ignored, the write past the limit fails
    // with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_THROW(WriteFile(path, "more than the disk has room for"), fs::filesystem_error);
    ::setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(ReadFile(path), "old");
    // A listing with the path alone shows that the failed write left no partial file beside it.
    EXPECT_EQ(ListFiles(folder / "new"), std::vector{path});
}

TEST(FileQueue, WorkLandsInOrderOnRealThreadsAndOutlastsTheRun) {
    const TemporaryFolder folder;
    const fs::path path = folder / "counter";
    {
        Runtime runtime({.IsDriven = false});
        std::vector<Task<std::optional<std::string>>> reads;
        for (int i = 0; i < 20; ++i) {
            FileQueue::Write(path, std::to_string(i));
            // Queued between two writes, read i must see exactly i.
            reads.push_back(FileQueue::Read(path));
        }
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(Finish(runtime, reads[i]), std::to_string(i));
        }
        // Nothing waits for this write, so the end of the Runtime at the closing brace has to see
        // it done.
        FileQueue::Write(path, "last");
    }
    EXPECT_EQ(ReadFile(path), "last");
}

TEST(FileQueue, AFailureReachesTheCallerAndLaterWorkGoesOn) {
    const TemporaryFolder folder;
    Runtime runtime;
    WriteFile(folder / "plain", "");

    // A plain file stands where a folder is needed, so this write has to fail.
    const Task<> failing = FileQueue::Write(folder / "plain/below", "text");
    const auto missing = FileQueue::Read(folder / "plain/below");

    EXPECT_THROW(Finish(runtime, failing), fs::filesystem_error);
    EXPECT_EQ(Finish(runtime, missing), std::nullopt);
}

TEST(FileQueue, WorkDoneAtOnceComesAfterTheWorkQueuedBeforeItAndThrowsItsFailure) {
    const TemporaryFolder folder;
    const fs::path path = folder / "counter";
    Runtime runtime({.IsDriven = false});
    for (int i = 0; i < 20; ++i) {
        FileQueue::Write(path, std::to_string(i));
    }
    std::optional<std::string> seen;
    // The reference to seen is read right afterwards, which relies on RunNow returning only once
    // the work has run.
    FileQueue::RunNow([&seen, path] { seen = ReadFile(path); });
    EXPECT_EQ(seen, "19");
    WriteFile(folder / "plain", "");
    EXPECT_THROW(FileQueue::RunNow([&folder] { WriteFile(folder / "plain/below", "text"); }), fs::filesystem_error);
}

}  // namespace
}  // namespace engine
