#include "engine/core/jobs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/frame.h"
#include "engine/core/per_run.h"
#include "engine/core/runtime.h"

namespace engine {

struct Job::State {
    /// Does the work, unless somebody else has taken it.
    void Run() {
        if (IsTaken.exchange(true)) {
            return;
        }
        try {
            Work();
        } catch (...) {
            Error = std::current_exception();
        }
        Work = nullptr;
        IsDone = true;
        IsDone.notify_all();
    }

    std::function<void()> Work;
    std::exception_ptr Error;
    std::atomic<bool> IsTaken = false;
    std::atomic<bool> IsDone = false;
};

namespace {

constexpr std::size_t WorkerCount = 2;

class JobQueue final : public Object {
public:
    JobQueue() {
        if (Runtime::IsDriven()) {
            Frame::On(Phase::Begin).Subscribe(this, &JobQueue::DrainApart);
        }
        Runtime::On(Runtime::Ending::Work).Subscribe(this, &JobQueue::Finish);
    }

    ~JobQueue() override { Finish(); }

    void Add(std::shared_ptr<Job::State> job) {
        {
            const std::lock_guard lock(_mutex);
            _jobs.push_back(std::move(job));
        }
        if (!Runtime::IsDriven() && _workers.size() < WorkerCount) {
            _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
        }
        _wake.notify_one();
    }

private:
    void Work(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (_wake.wait(lock, stop, [this] { return !_jobs.empty(); })) {
            lock.unlock();
            Drain();
            lock.lock();
        }
    }

    std::shared_ptr<Job::State> Take() {
        const std::lock_guard lock(_mutex);
        if (_jobs.empty()) {
            return nullptr;
        }
        auto job = std::move(_jobs.front());
        _jobs.pop_front();
        return job;
    }

    void Drain() {
        while (const auto job = Take()) {
            job->Run();
        }
    }

    /// A driven run does the jobs at a fixed point, as a free run's threads would have done them by then: on a thread
    /// of their own, so that what the main thread spends is what it would spend in a free run.
    void DrainApart() {
        bool isEmpty = false;
        {
            const std::lock_guard lock(_mutex);
            isEmpty = _jobs.empty();
        }
        if (!isEmpty) {
            std::jthread([this] { Drain(); }).join();
        }
    }

    void Finish() {
        _workers.clear();
        Drain();
    }

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::shared_ptr<Job::State>> _jobs;
    std::vector<std::jthread> _workers;
};

}  // namespace

Job Job::Schedule(std::function<void()> work) {
    Job job;
    job._state = std::make_shared<State>();
    job._state->Work = std::move(work);
    PerRun<JobQueue>().Add(job._state);
    return job;
}

bool Job::IsDone() const {
    return !_state || _state->IsDone;
}

void Job::Complete() const {
    if (!_state) {
        return;
    }
    _state->Run();
    _state->IsDone.wait(false);
    if (_state->Error) {
        std::rethrow_exception(_state->Error);
    }
}

void ForEachOnIdleCores(int count, const std::function<void(int)>& work) {
    // Threads that this has started and that are still at work, over all callers. Twice as many as there are cores
    // may run, since a caller that waits for a large item of its own otherwise leaves cores idle.
    static std::atomic<int> helping = 0;
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int most = 2 * cores - 1;
    int helpers = std::max(0, std::min(count, cores) - 1);
    for (int seen = helping.load(); helpers > 0;) {
        helpers = std::min(helpers, most - seen);
        if (helpers <= 0 || helping.compare_exchange_weak(seen, seen + helpers)) {
            break;
        }
    }
    helpers = std::max(helpers, 0);
    // Given back once every thread has stopped, however this ends.
    const struct Share {
        int Held;
        ~Share() { helping -= Held; }
    } share{helpers};

    std::atomic<int> next = 0;
    const auto take = [&] {
        for (int index = next++; index < count; index = next++) {
            work(index);
        }
    };
    std::vector<std::future<void>> threads;
    threads.reserve(static_cast<std::size_t>(helpers));
    for (int i = 0; i < helpers; ++i) {
        try {
            threads.push_back(std::async(std::launch::async, take));
        } catch (const std::system_error& error) {
            // The system has no thread to spare, and those that did start share the work.
            Log::Warning("Cannot start a thread: {}", error.what());
            break;
        }
    }
    std::exception_ptr error;
    try {
        take();
    } catch (...) {
        error = std::current_exception();
        // The others stop at the next index.
        next = count;
    }
    for (std::future<void>& thread : threads) {
        try {
            thread.get();
        } catch (...) {
            if (!error) {
                error = std::current_exception();
            }
            next = count;
        }
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

}  // namespace engine
