#pragma once

#include <chrono>
#include <stdexcept>

#include "engine/core/runtime.h"
#include "engine/core/task.h"

namespace engine {

/// Runs frames until the task is done, and gives its result or throws its failure.
template <class T>
T Finish(Runtime& runtime, const Task<T>& task) {
    // Real time, since the task may be waiting for another thread.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (task.IsRunning()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::logic_error("The task did not finish");
        }
        runtime.RunFrame();
    }
    return task.Result();
}

}  // namespace engine
