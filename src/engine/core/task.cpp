/*
 * Drives coroutines through the frame loop. A coroutine runs at once up to its first suspension,
 * where its `TaskState` keeps the frame handle and enlists itself with the run's scheduler; a
 * `Wait` also puts it on one of three waiter lists. Each list is polled in its own phase, and a
 * task whose moment has come is resumed. A task that was stopped or lost its owner is left alone
 * until the end of the frame, when its coroutine frame is destroyed. Whichever way a task ends, it
 * settles in `Finish`, which resumes its awaiters.
 */
#include "engine/core/task.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/core/per_run.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine {
namespace {

using detail::TaskState;

/// Keeps a wait for a whole number of frames' time from taking one more frame through rounding.
constexpr double DeadlineTolerance = 1e-6;

/// Resumes waiting tasks in their phase of the frame, and frees those that have ended from outside.
class Scheduler final : public Object {
public:
    Scheduler() {
        Frame::On(Phase::FixedWaiters).Subscribe(this, [this] { ResumeDue(_stepWaiters); });
        Frame::On(Phase::Tasks).Subscribe(this, [this] { ResumeDue(_frameWaiters); });
        Frame::On(Phase::LateWaiters).Subscribe(this, [this] { ResumeDue(_lateWaiters); });
        Frame::On(Phase::End).Subscribe(this, &Scheduler::EndFrame);
        Runtime::On(Runtime::Ending::Work).Subscribe(this, &Scheduler::DropAll);
    }

    // Tasks enlisted after the `Work` stage may still be waiting here.
    ~Scheduler() override { DropAll(); }

    void Enlist(std::shared_ptr<TaskState> task) { _tasks.push_back(std::move(task)); }

    void Add(TaskState& task, Wait& wait, Wait::Kind kind) {
        auto& waiters = kind == Wait::Kind::FixedStep    ? _stepWaiters
                        : kind == Wait::Kind::LateUpdate ? _lateWaiters
                                                         : _frameWaiters;
        waiters.push_back({task.shared_from_this(), &wait});
    }

    void NoteFailure(std::weak_ptr<TaskState> task) { _newFailures.push_back(std::move(task)); }

private:
    struct Waiter {
        std::shared_ptr<TaskState> Task;
        /// Lies in the task's frame, so it is valid only while the task is running.
        Wait* Moment;
    };

    // Resuming a task may append to this very list, so entries are reached by index and the count
    // is taken beforehand. With 3 waiters at the start, a fourth added by the first is left for
    // the next pass; otherwise a coroutine that loops on `NextFixedStep` would never let the pass
    // end.
    static void ResumeDue(std::vector<Waiter>& waiters) {
        for (std::size_t i = 0, count = waiters.size(); i < count; ++i) {
            if (!waiters[i].Task->IsRunning()) {
                waiters[i].Task.reset();
            } else if (waiters[i].Moment->IsOver()) {
                // The entry is emptied first, since the `Wait` it points to dies as the coroutine
                // moves on. The temporary keeps the state alive meanwhile.
                std::exchange(waiters[i].Task, nullptr)->Resume();
            }
        }
        std::erase_if(waiters, [](const Waiter& waiter) { return !waiter.Task; });
    }

    void EndFrame() {
        FreeEnded();
        // No step runs while the game is paused, so nothing else would clear this list.
        std::erase_if(_stepWaiters, [](const Waiter& waiter) { return !waiter.Task->IsRunning(); });
        // A failure noted in frame 10 moves to `_oldFailures` at the end of that frame and is
        // reported at the end of frame 11, unless its error has been taken by then.
        for (const auto& failure : std::exchange(_oldFailures, std::exchange(_newFailures, {}))) {
            if (const auto task = failure.lock()) {
                task->ReportUnobservedError();
            }
        }
    }

    void FreeEnded() {
        // Abandoning a task resumes its awaiters, which may enlist new tasks, so the size is read
        // anew each turn.
        for (std::size_t i = 0; i < _tasks.size(); ++i) {
            if (!_tasks[i]->IsSettled() && !_tasks[i]->IsRunning()) {
                // The copy stays valid if `_tasks` reallocates before `Abandon` returns.
                std::shared_ptr(_tasks[i])->Abandon();
            }
        }
        // A frame refers to its own state, so a single reference means a completion that nobody can finish.
        std::erase_if(_tasks, [](const auto& task) { return task->IsSettled() || task.use_count() == 1; });
    }

    // Destroying a frame runs the destructors of its locals, and these may start further tasks, so
    // this repeats until a pass leaves none.
    void DropAll() {
        while (!_tasks.empty()) {
            for (const auto& task : _tasks) {
                task->Stop();
            }
            FreeEnded();
        }
    }

    std::vector<std::shared_ptr<TaskState>> _tasks;
    std::vector<Waiter> _frameWaiters;
    std::vector<Waiter> _stepWaiters;
    std::vector<Waiter> _lateWaiters;
    std::vector<std::weak_ptr<TaskState>> _newFailures;
    std::vector<std::weak_ptr<TaskState>> _oldFailures;
};

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

TaskState::~TaskState() {
    ReportUnobservedError();
}

// A completion skips this call and so has no owner to lose, whereas a null owner given here counts
// as lost from the start.
void TaskState::BelongTo(const Owner& owner, bool isRoutine) {
    _owner = owner;
    _hasOwner = true;
    if (isRoutine && owner) {
        _routineEpoch = owner->RoutineEpoch();
    }
}

// A routine also ends when its owner's epoch moves on: one started at epoch 3 is over once the
// owner is at 4, though the owner still lives.
bool TaskState::HasLostOwner() const {
    return _hasOwner && (!_owner || (_routineEpoch && *_routineEpoch != _owner->RoutineEpoch()));
}

bool TaskState::IsRunning() const {
    return _status == Status::Running && !HasLostOwner();
}

// Changes only the status, so a coroutine that stops itself runs on to its next suspension. Should
// it return normally instead, it still ends as cancelled.
void TaskState::Stop() {
    if (_status == Status::Running) {
        _status = Status::Cancelled;
    }
}

void TaskState::Suspend(std::coroutine_handle<> frame) {
    _frame = frame;
    if (!std::exchange(_isEnlisted, true)) {
        PerRun<Scheduler>().Enlist(shared_from_this());
    }
}

void TaskState::Resume() {
    if (IsRunning()) {
        // The handle is cleared before the coroutine runs, as it may suspend again and store a new
        // one, or finish and destroy its frame.
        std::exchange(_frame, nullptr).resume();
    }
}

void TaskState::AddAwaiter(TaskState& awaiter) {
    _awaiters.push_back(awaiter.shared_from_this());
    // A completion has no frame, and so has not been enlisted; the scheduler must still see it being stopped.
    Suspend(_frame);
}

// The outcome is settled before anyone is resumed, since an awaiter reads it at once. A
// `Cancelled` that escaped the coroutine counts as a cancellation, not as a failure to report.
void TaskState::Finish() {
    // A resumed awaiter may drop the last other reference to this state.
    const auto self = shared_from_this();
    if (_error && IsCancellation(_error)) {
        _error = nullptr;
        _status = Status::Cancelled;
    } else if (_error) {
        _status = Status::Failed;
        PerRun<Scheduler>().NoteFailure(self);
    } else if (_status == Status::Running) {
        _status = Status::Succeeded;
    }
    _isSettled = true;
    for (const auto& awaiter : std::exchange(_awaiters, {})) {
        awaiter->Resume();
    }
}

// Without `Stop`, a task that merely lost its owner would settle as succeeded. The frame goes
// before `Finish`, so its locals are released before the awaiters go on; a completion has none.
void TaskState::Abandon() {
    Stop();
    if (const auto frame = std::exchange(_frame, nullptr)) {
        frame.destroy();
    }
    Finish();
}

// A task that has no error, no longer runs and has not succeeded was cancelled or lost its owner.
void TaskState::ThrowUnlessSucceeded() {
    if (const std::exception_ptr error = TakeError()) {
        std::rethrow_exception(error);
    }
    if (IsRunning()) {
        throw std::logic_error("The result of a task was read while it runs");
    }
    if (!HasSucceeded()) {
        throw Cancelled();
    }
}

// Asking before the task has failed does not count as observing the failure.
std::exception_ptr TaskState::TakeError() {
    _isObserved = _isObserved || _error;
    return _error;
}

void TaskState::ReportUnobservedError() {
    if (_error && !std::exchange(_isObserved, true)) {
        Errors::Report(_error, "a task");
    }
}

void detail::PromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<> frame) noexcept {
    // The promise and this awaiter lie in the frame, so the state is moved out first, and only the
    // local may be used once the frame is destroyed.
    const auto state = std::move(Promise.State);
    frame.destroy();
    state->Finish();
}

// Tokens handed out between two cancellations share one flag, made on first demand.
CancellationToken CancellationSource::Token() {
    if (!_token._flag) {
        _token._flag = std::make_shared<bool>(false);
    }
    return _token;
}

void CancellationSource::Cancel() {
    if (const auto flag = std::exchange(_token._flag, nullptr)) {
        *flag = true;
    }
}

Wait::Wait(Kind kind, double deadline, std::function<bool()> condition)
    : _kind(kind), _deadline(deadline), _startFrame(Time::FrameCount()), _condition(std::move(condition)) {}

Wait Wait::Unless(CancellationToken token) && {
    _token = std::move(token);
    return std::move(*this);
}

void Wait::await_resume() const {
    _token.ThrowIfCancelled();
    if (_conditionError) {
        std::rethrow_exception(_conditionError);
    }
}

bool Wait::IsOver() {
    // Fixed-step and late waits are over whenever their list is polled: the pass itself is the
    // moment.
    if (_token.IsCancelled() || _kind == Kind::FixedStep || _kind == Kind::LateUpdate) {
        return true;
    }
    // Holds back a wait begun earlier in this frame, even `Frames(0)` or a condition that is
    // already true.
    if (Time::FrameCount() == _startFrame) {
        return false;
    }
    switch (_kind) {
        case Kind::Frames:
            return static_cast<double>(Time::FrameCount()) >= _deadline;
        case Kind::GameTime:
            return Time::Now() + DeadlineTolerance >= _deadline;
        case Kind::RealTime:
            return Time::UnscaledNow() + DeadlineTolerance >= _deadline;
        default:
            break;
    }
    // The error is kept for `await_resume`, which throws it inside the waiting coroutine rather
    // than into the scheduler's pass.
    try {
        return _condition();
    } catch (...) {
        _conditionError = std::current_exception();
        return true;
    }
}

void Wait::Schedule(TaskState& task, std::coroutine_handle<> frame) {
    task.Suspend(frame);
    PerRun<Scheduler>().Add(task, *this, _kind);
}

Wait NextFrame() {
    return Frames(1);
}

// Begun in frame 10, `Frames(3)` is due in frame 13.
Wait Frames(int count) {
    return Wait(Wait::Kind::Frames, static_cast<double>(Time::FrameCount() + count));
}

Wait Seconds(float gameTime) {
    return Wait(Wait::Kind::GameTime, Time::Now() + gameTime);
}

Wait RealSeconds(float realTime) {
    return Wait(Wait::Kind::RealTime, Time::UnscaledNow() + realTime);
}

Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

// A failed or stopped task counts as done too, and its error stays unobserved. With no tasks the
// condition never holds.
Wait AnyOf(std::vector<TaskHandle> tasks) {
    return Until([tasks = std::move(tasks)] { return std::ranges::any_of(tasks, &TaskHandle::IsDone); });
}

// With no tasks the condition holds from the start, so the wait ends in the next frame.
Wait AllOf(std::vector<TaskHandle> tasks) {
    return Until([tasks = std::move(tasks)] { return std::ranges::all_of(tasks, &TaskHandle::IsDone); });
}

Wait NextFixedStep() {
    return Wait(Wait::Kind::FixedStep);
}

Wait AfterLateUpdate() {
    return Wait(Wait::Kind::LateUpdate);
}

}  // namespace engine
