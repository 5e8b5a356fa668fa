#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/task.h"

namespace engine {

/// File work off the main thread, done in the order in which it was asked for. It belongs to the run, so it is
/// finished even if its caller goes away or the game is closed. A failure fails the task.
class FileQueue {
public:
    /// As ReadFile.
    static Task<std::optional<std::string>> Read(std::filesystem::path path);

    /// As WriteFile.
    static Task<> Write(std::filesystem::path path, std::string content);

    /// Several steps that no other queued work may come between. The work must own the data that it uses.
    static Task<> Run(std::function<void()> work);

    /// The same, done on this thread once the work asked for before it is done, and throwing its failure: for the end
    /// of a run, when no frame is left to wait in.
    static void RunNow(std::function<void()> work);
};

}  // namespace engine
