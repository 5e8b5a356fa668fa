#include "engine/storage/file_queue.h"

#include <deque>
#include <future>
#include <mutex>

#include "engine/core/jobs.h"
#include "engine/core/per_run.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

/// Keeps work in order, whichever thread comes for it first.
class WorkLine {
public:
    void Add(std::packaged_task<void()> work) {
        const std::scoped_lock lock(_listMutex);
        _waiting.push_back(std::move(work));
    }

    /// Does the work ahead of the one with this outcome, and that one, unless another thread has.
    void WorkUpTo(const std::shared_future<void>& outcome) {
        const std::scoped_lock lock(_workMutex);
        while (outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            TakeFirst()();
        }
    }

private:
    std::packaged_task<void()> TakeFirst() {
        const std::scoped_lock lock(_listMutex);
        std::packaged_task<void()> first = std::move(_waiting.front());
        _waiting.pop_front();
        return first;
    }

    /// Apart from the other, so that adding never waits for a slow disk.
    std::mutex _listMutex;
    std::mutex _workMutex;
    std::deque<std::packaged_task<void()>> _waiting;
};

/// The run's one line of file work.
std::shared_ptr<WorkLine> Line() {
    return Once([] { return std::make_shared<WorkLine>(); });
}

Task<std::optional<std::string>> ReadInTurn(Owner, std::filesystem::path path) {
    const auto content = std::make_shared<std::optional<std::string>>();
    co_await FileQueue::Run([content, path] { *content = ReadFile(path); });
    co_return std::move(*content);
}

}  // namespace

Task<std::optional<std::string>> FileQueue::Read(std::filesystem::path path) {
    return ReadInTurn(RunOwner(), std::move(path));
}

Task<> FileQueue::Write(std::filesystem::path path, std::string content) {
    return Run([path = std::move(path), content = std::move(content)] { WriteFile(path, content); });
}

Task<> FileQueue::Run(std::function<void()> work) {
    const std::shared_ptr<WorkLine> line = Line();
    std::packaged_task<void()> packaged(std::move(work));
    const std::shared_future<void> outcome = packaged.get_future();
    line->Add(std::move(packaged));
    return RunInBackground(RunOwner(), [line, outcome] {
        line->WorkUpTo(outcome);
        outcome.get();
    });
}

void FileQueue::RunNow(std::function<void()> work) {
    const std::shared_ptr<WorkLine> line = Line();
    std::packaged_task<void()> packaged(std::move(work));
    const std::shared_future<void> outcome = packaged.get_future();
    line->Add(std::move(packaged));
    line->WorkUpTo(outcome);
    outcome.get();
}

}  // namespace engine
