/*
 * Runs coroutine tasks, background jobs and the fixed-step loop, mostly under a Runtime that the
 * tests drive frame by frame, so that a result can be pinned to its exact frame. Worker owns most
 * of the coroutines, and they end with it; its Watch turns the way another task ended into a text
 * to compare. The job tests count the threads that overlap, and MostThreadsAtOnce, run after a
 * call that went wrong, shows whether that call gave back its share.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <pthread.h>

#include "engine/core/frame.h"
#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/task.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct Worker : Object {
    Task<int> Answer(Wait wait) {
        co_await wait;
        // The result counts the waits of this worker that have ended, so a 1 also proves that no
        // other one got this far.
        co_return ++Resumed;
    }

    // With 0 frames it throws before any wait, otherwise after one; the two reach the awaiter by
    // different ways.
    Task<> Fail(int frames) {
        if (frames > 0) {
            co_await Frames(frames);
        }
        throw std::runtime_error("broken");
    }

    // Cancellation has a handler of its own ahead of the general one, so that it is recorded apart
    // from a failure.
    Task<> Watch(Task<> other) {
        try {
            co_await other;
            Outcome = "done";
        } catch (const Cancelled&) {
            Outcome = "cancelled";
        } catch (const std::exception& error) {
            Outcome = error.what();
        }
    }

    // Takes a pointer, so that several coroutines can await the same deferred task, which must
    // outlive them.
    Task<int> AwaitDeferred(DeferredTask<int>* deferred) { co_return co_await *deferred; }

    Task<std::string> Copy(Task<std::string> other) { co_return co_await other; }
    // Unlike Copy, which leaves the value in the awaited task, this moves it out.
    Task<std::string> Take(Task<std::string> other) { co_return co_await other.Taken(); }

    // The condition never holds, so only the end of the owner ends this wait. The coroutine and
    // its condition keep copies of the resource, whose use count therefore tells when both are
    // freed.
    Task<> Hold(std::shared_ptr<int> resource) {
        co_await Until([resource] { return false; });
    }

    // After the reset the worker is gone and no member may be touched. The stage is a parameter,
    // kept by the coroutine itself, and so can still be written. The second wait is never resumed,
    // so 2 is never stored.
    Task<> EndOwnLife(std::unique_ptr<Worker>* self, std::shared_ptr<int> stage) {
        co_await NextFrame();
        self->reset();
        *stage = 1;
        co_await NextFrame();
        *stage = 2;
    }

    int Resumed = 0;
    std::string Outcome;
};

TEST(Task, EachWaitEndsInItsFrame) {
    struct Case {
        const char* Name;
        Wait (*Make)();
        int Frames;
    };
    // The frame counts follow from 120 frames a second: 0.25 s of real time is 30 frames, and at
    // half speed 0.25 s of game time is 60. A step of 0.02 s needs 5 frames of 1/240 s game time,
    // as 4 give only 0.0167 s. A condition that already holds still costs one frame.
    const Case cases[] = {
        {"frames", [] { return Frames(3); }, 3},
        {"game time at half speed", [] { return Seconds(0.25f); }, 60},
        {"real time", [] { return RealSeconds(0.25f); }, 30},
        {"a condition that already holds", [] { return Until([] { return true; }); }, 1},
        {"any of several", [] { return AnyOf({Completion<>().AsTask(), CompletedTask(true)}); }, 1},
        {"the step", NextFixedStep, 5},
        {"the late update", AfterLateUpdate, 1},
    };
    for (const Case& test : cases) {
        Runtime runtime;
        Time::SetScale(0.5f);
        Worker worker;
        const Task<int> task = worker.Answer(test.Make());
        // Stops one frame short, so that a wait which ends too early fails as well as one that
        // ends late.
        runtime.RunFrames(test.Frames - 1);
        EXPECT_TRUE(task.IsRunning()) << test.Name;
        runtime.RunFrame();
        EXPECT_TRUE(task.HasSucceeded()) << test.Name;
    }
}

TEST(Task, ADeferredTaskStartsOnceWhenItIsFirstAwaited) {
    Runtime runtime;
    Worker worker;
    int starts = 0;
    DeferredTask<int> deferred([&] {
        ++starts;
        return worker.Answer(NextFrame());
    });
    runtime.RunFrames(2);
    EXPECT_EQ(starts, 0);

    const Task<int> first = worker.AwaitDeferred(&deferred);
    // Awaits the task that the first call has started. A second start would raise the worker's
    // count and give 2.
    const Task<int> second = worker.AwaitDeferred(&deferred);
    runtime.RunFrame();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(first.Result(), 1);
    EXPECT_EQ(second.Result(), 1);
}

TEST(Task, EndsWithItsOwnerAndCancelsWhoeverAwaitsIt) {
    Runtime runtime;
    auto owner = std::make_unique<Worker>();
    Worker watcher;
    const auto resource = std::make_shared<int>();
    // The Task that Watch returns is dropped here, which does not stop it: it lives as long as its
    // owner, the watcher.
    watcher.Watch(owner->Hold(resource));
    runtime.RunFrame();
    owner.reset();
    runtime.RunFrame();
    EXPECT_EQ(watcher.Outcome, "cancelled");
    // Only the test's own pointer is left, so the coroutine has been freed along with its owner.
    EXPECT_EQ(resource.use_count(), 1);
}

TEST(Task, MayDestroyItsOwnOwner) {
    Runtime runtime;
    auto owner = std::make_unique<Worker>();
    const auto stage = std::make_shared<int>();
    owner->EndOwnLife(&owner, stage);
    runtime.RunFrames(4);
    // The coroutine ran on past the end of its owner, but only as far as its next wait.
    EXPECT_EQ(*stage, 1);
    EXPECT_EQ(stage.use_count(), 1);
}

TEST(Task, AFailureGoesToItsAwaiterOrElseToTheNet) {
    Runtime runtime;
    const LogCapture log;
    for (const int frames : {0, 2}) {
        Worker worker;
        worker.Watch(worker.Fail(frames));
        runtime.RunFrames(5);
        EXPECT_EQ(worker.Outcome, "broken");
        // A failure that was awaited is the awaiter's affair and is not counted as an error.
        EXPECT_EQ(Errors::Take(), 0);

        const Task<> kept = worker.Fail(frames);
        worker.Fail(frames);
        runtime.RunFrames(5);
        // Nobody awaits either task, so both are reported, whether the handle is kept or dropped.
        // Take also clears the count, or the second pass would not begin with 0.
        EXPECT_EQ(Errors::Take(), 2);
    }
}

TEST(Task, ATokenEndsAWaitSilently) {
    Runtime runtime;
    Worker worker;
    CancellationSource source;
    const Task<int> cancelled = worker.Answer(Frames(3).Unless(source.Token()));
    source.Cancel();
    // Cancelling ends only the waits begun before it; a token fetched afterwards is good again.
    // The result is 1 because the cancelled wait never came to its count.
    const Task<int> later = worker.Answer(Frames(3).Unless(source.Token()));
    runtime.RunFrames(3);
    EXPECT_THROW(cancelled.Result(), Cancelled);
    EXPECT_EQ(later.Result(), 1);
}

TEST(Task, ATakenValueIsMovedOutAndAFailureStillReachesTheTaker) {
    Runtime runtime;
    Worker worker;
    const std::string text(1000, 'x');
    const Completion<std::string> completion;
    // Has to await before the taker does, since awaiters resume in that order and the taker leaves
    // nothing behind.
    const Task<std::string> copied = worker.Copy(completion.AsTask());
    const Task<std::string> taken = worker.Take(completion.AsTask());
    completion.Complete(text);
    // The copy is made first, while the value is still there.
    EXPECT_EQ(copied.Result(), text);
    EXPECT_EQ(taken.Result(), text);
    // The completion still counts as succeeded, but its text has been moved out.
    EXPECT_EQ(completion.AsTask().Result(), "");

    const Completion<std::string> failing;
    const Task<std::string> failed = worker.Take(failing.AsTask());
    failing.Fail(std::make_exception_ptr(std::runtime_error("broken")));
    EXPECT_THROW(failed.Result(), std::runtime_error);
    // An empty task has nothing that could finish, so awaiting it ends in cancellation.
    const Task<std::string> stopped = worker.Take(Task<std::string>());
    EXPECT_THROW(stopped.Result(), Cancelled);
}

TEST(Task, ACompletionResumesItsAwaiterAtOnce) {
    Runtime runtime;
    Worker worker;
    const Completion<> completion;
    worker.Watch(completion.AsTask());
    runtime.RunFrames(2);
    EXPECT_EQ(worker.Outcome, "");
    completion.Complete();
    // No frame has run since: the awaiter resumed within the call to Complete.
    EXPECT_EQ(worker.Outcome, "done");
}

TEST(Jobs, FinishAtTheNextDrivenFrameAndBeforeARealRunEnds) {
    {
        Runtime runtime;
        const Task<int> task = RunInBackground(RunOwner(), [] { return 42; });
        runtime.RunFrame();
        EXPECT_EQ(task.Result(), 42);
    }
    // Declared outside the block, because the jobs write into it through references until the
    // runtime has ended. Each job has its own element, so no lock is needed.
    std::vector<int> results(50);
    {
        const Runtime runtime({.IsDriven = false});
        for (int& result : results) {
            Job::Schedule([&result] { result = 1; });
        }
    }
    EXPECT_EQ(results, std::vector(50, 1));
}

int Cores() {
    // The library may answer 0 when it does not know the number of cores.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

/// The most threads that the loop runs side by side when each index waits for the others, nested as a picture drawn
/// in bands among others is. All of them, twice as many as there are cores, while no call holds a share.
int MostThreadsAtOnce() {
    // Needs at least two cores: the nested loops have cores * cores indices, which must reach 2 *
    // cores. With one core the single index would wait out the whole time limit.
    const int cores = Cores();
    std::atomic<int> running = 0;
    std::atomic<int> mostRunning = 0;
    // A share that was never given back leaves the count below its goal; the limit turns that into
    // a failed check instead of an endless wait.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    ForEachOnIdleCores(cores, [&](int) {
        ForEachOnIdleCores(cores, [&](int) {
            const int now = ++running;
            // Raises the maximum without a lock. A failed exchange loads the current value into
            // seen, and the loop ends once that is no smaller than now.
            for (int seen = mostRunning; seen < now && !mostRunning.compare_exchange_weak(seen, now);) {
            }
            while (mostRunning < 2 * cores && std::chrono::steady_clock::now() < giveUp) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            --running;
        });
    });
    return mostRunning;
}

/// While it lives, no new thread can start, as when the system has none to spare.
class NoThreadStarts {
public:
    NoThreadStarts() {
        pthread_getattr_default_np(&_usual);
        pthread_attr_t huge;
        pthread_attr_init(&huge);
        // A default stack of 2^50 bytes is more than can be mapped, so starting a thread with
        // default attributes fails. The setting holds for the whole process until the destructor
        // restores the old one.
        pthread_attr_setstacksize(&huge, std::size_t{1} << 50);
        pthread_setattr_default_np(&huge);
        pthread_attr_destroy(&huge);
    }
    ~NoThreadStarts() {
        pthread_setattr_default_np(&_usual);
        pthread_attr_destroy(&_usual);
    }
    // A copy would restore and destroy the saved attributes a second time.
    NoThreadStarts(const NoThreadStarts&) = delete;
    NoThreadStarts& operator=(const NoThreadStarts&) = delete;

private:
    pthread_attr_t _usual;
};

TEST(Jobs, EachIndexIsDoneOnceOnNoMoreThanTwiceAsManyThreadsAsCores) {
    const int cores = Cores();
    std::vector<std::atomic<int>> done(64);
    std::atomic<int> running = 0;
    std::atomic<int> mostRunning = 0;
    // Each index starts eight more of its own, as a picture drawn in bands while others are drawn.
    ForEachOnIdleCores(8, [&](int outer) {
        ForEachOnIdleCores(8, [&](int inner) {
            const int now = ++running;
            for (int seen = mostRunning; seen < now && !mostRunning.compare_exchange_weak(seen, now);) {
            }
            // Keeps each index busy for a moment, so that the threads overlap and the maximum
            // means something.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Gives each pair a counter of its own among the 64: outer 2 and inner 3 count in 19.
            ++done[static_cast<std::size_t>(outer * 8 + inner)];
            --running;
        });
    });
    EXPECT_TRUE(std::ranges::all_of(done, [](const std::atomic<int>& count) { return count == 1; }));
    EXPECT_LE(mostRunning, 2 * cores);

    EXPECT_THROW(ForEachOnIdleCores(100,
                                    [](int index) {
                                        if (index == 3) {
                                            throw std::runtime_error("three");
                                        }
                                    }),
                 std::runtime_error);
    // The failed call gave back its threads.
    if (cores > 1) {
        EXPECT_EQ(MostThreadsAtOnce(), 2 * cores);
    }
}

TEST(Jobs, WhenNoThreadCanStartTheCallerDoesAllAndGivesBackItsShare) {
    // Plain numbers are enough here, as the caller's thread does all the work.
    std::vector<int> done(16);
    {
        const NoThreadStarts noThreads;
        const LogCapture log;
        EXPECT_NO_THROW(ForEachOnIdleCores(16, [&](int index) { ++done[static_cast<std::size_t>(index)]; }));
        EXPECT_TRUE(log.Contains("Cannot start a thread"));
    }
    EXPECT_EQ(done, std::vector(16, 1));
    // Outside the block above, since threads must be able to start again for this measurement.
    if (Cores() > 1) {
        EXPECT_EQ(MostThreadsAtOnce(), 2 * Cores());
    }
}

TEST(Runtime, ALongFrameIsClampedAndAPauseRunsNoStep) {
    Runtime runtime;
    int steps = 0;
    Frame::On(Phase::Solve).Subscribe(RunOwner(), [&] { ++steps; });
    runtime.RunFrame(30);
    // A frame of 30 s is cut to 0.1 s of game time, which is 5 steps of 0.02 s. The unscaled clock
    // below is not cut and reads 30 + 1.
    EXPECT_EQ(steps, 5);
    Time::SetScale(0);
    runtime.RunFor(1);
    EXPECT_EQ(steps, 5);
    EXPECT_NEAR(Time::UnscaledNow(), 31, 1e-3);
}

TEST(Runtime, AStepMayChangeTheStepAndPauseTheGame) {
    Runtime runtime;
    std::vector<float> steps;
    Frame::On(Phase::Solve).Subscribe(RunOwner(), [&] {
        steps.push_back(Time::Delta());
        if (steps.size() == 1) {
            Time::SetFixedStep(0.01f);
        } else if (steps.size() == 3) {
            Time::SetScale(0);
        }
    });
    runtime.RunFrame(0.1f);
    // The new length counts from the very next step, and the pause drops the other 0.06 s of the
    // frame.
    EXPECT_EQ(steps, (std::vector{0.02f, 0.01f, 0.01f}));
}

}  // namespace
}  // namespace engine
