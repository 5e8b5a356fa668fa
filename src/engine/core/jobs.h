#pragma once

#include <functional>
#include <memory>

#include "engine/core/task.h"

namespace engine {

/// Work on another thread. It must own or share the plain data that it uses, and touch no `Object`.
/// In a driven run it is done at the start of the next frame. Every job is finished before a run ends.
class Job {
public:
    /// An empty job, which is done.
    Job() = default;
    static Job Schedule(std::function<void()> work);

    bool IsDone() const;
    /// Returns when the work is done, doing it here if no thread has taken it yet. Rethrows what it threw.
    void Complete() const;

    struct State;

private:
    std::shared_ptr<State> _state;
};

/// Calls `work` once for each index below `count`, here and on up to as many other threads as there are cores, each
/// taking the next index when it is free. Work that calls it again shares what is left of twice as many threads as
/// cores, so that a picture drawn in parts while a screen full of pictures is drawn does not start a thread for each
/// part of each. Rethrows the first exception, once all have stopped.
void ForEachOnIdleCores(int count, const std::function<void(int)>& work);

/// Runs the function as a job, and gives its result or its exception to the task on the main thread.
template <class Work, class Result = std::invoke_result_t<Work>>
Task<Result> RunInBackground(Owner, Work work) {
    struct Shared {
        Work Function;
        std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>> Value;
    };
    const auto shared = std::make_shared<Shared>(std::move(work));
    const Job job = Job::Schedule([shared] {
        if constexpr (std::is_void_v<Result>) {
            shared->Function();
        } else {
            shared->Value.emplace(shared->Function());
        }
    });
    co_await Until([job] { return job.IsDone(); });
    job.Complete();
    if constexpr (!std::is_void_v<Result>) {
        co_return std::move(*shared->Value);
    }
}

}  // namespace engine
