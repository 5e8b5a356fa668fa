#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/ref.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

/// What a coroutine, its `Task` handles and the scheduler share.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    virtual ~TaskState();

    void BelongTo(const Owner& owner, bool isRoutine);
    /// False once it has finished, failed, been stopped or lost its owner.
    bool IsRunning() const;
    bool HasSucceeded() const { return _status == Status::Succeeded; }
    bool HasFailed() const { return _status == Status::Failed; }
    void Stop();

    /// Hands the suspended frame to the scheduler, which frees it should the task end without running again.
    void Suspend(std::coroutine_handle<> frame);
    void Resume();
    void AddAwaiter(TaskState& awaiter);
    void SetError(std::exception_ptr error) { _error = std::move(error); }
    /// Settles the outcome and resumes the awaiters.
    void Finish();
    /// Frees the frame of a task that has ended from outside. Never called while any coroutine runs.
    void Abandon();
    void ThrowUnlessSucceeded();
    std::exception_ptr TakeError();
    void ReportUnobservedError();
    bool IsSettled() const { return _isSettled; }

private:
    enum class Status { Running, Succeeded, Failed, Cancelled };

    bool HasLostOwner() const;

    std::coroutine_handle<> _frame;
    Owner _owner;
    std::optional<std::uint32_t> _routineEpoch;
    std::exception_ptr _error;
    std::vector<std::shared_ptr<TaskState>> _awaiters;
    Status _status = Status::Running;
    bool _hasOwner = false;
    bool _isEnlisted = false;
    bool _isObserved = false;
    bool _isSettled = false;
};

template <class T>
struct TaskStateOf final : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> Value;
};

template <class First>
Owner OwnerOfCoroutine(First& first) {
    if constexpr (std::is_base_of_v<Object, First>) {
        return &first;
    } else {
        static_assert(std::is_convertible_v<First, Owner>,
                      "A coroutine is a member of an Object, or takes its Owner (or a Ref) as its first parameter");
        return first;
    }
}

struct PromiseBase {
    struct FinalAwaiter {
        PromiseBase& Promise;
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<> frame) noexcept;
        void await_resume() noexcept {}
    };

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {*this}; }
    void unhandled_exception() { State->SetError(std::current_exception()); }

    std::shared_ptr<TaskState> State;
};

template <class T>
struct ValuePromise : PromiseBase {
    void return_value(T value) { static_cast<TaskStateOf<T>&>(*State).Value.emplace(std::move(value)); }
};

template <>
struct ValuePromise<void> : PromiseBase {
    void return_void() {}
};

template <class T, class Result, bool IsRoutine>
struct Promise : ValuePromise<T> {
    template <class First, class... Rest>
    explicit Promise(First& first, Rest&...) {
        this->State = std::make_shared<TaskStateOf<T>>();
        this->State->BelongTo(OwnerOfCoroutine(first), IsRoutine);
    }
    Result get_return_object() { return Result(this->State); }
};

}  // namespace detail

/// The part of a `Task` that does not depend on its result. An empty handle counts as done.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<detail::TaskState> state) : _state(std::move(state)) {}

    bool IsRunning() const { return _state && _state->IsRunning(); }
    bool IsDone() const { return !IsRunning(); }
    bool HasSucceeded() const { return _state && _state->HasSucceeded(); }
    bool HasFailed() const { return _state && _state->HasFailed(); }

    /// The failure, or null. Asking within a frame of the failure keeps it from being reported as escaped.
    std::exception_ptr Error() const { return _state ? _state->TakeError() : nullptr; }

    /// The task never resumes, and whoever awaits it gets `Cancelled`. A task may stop itself.
    void Stop() const {
        if (_state) {
            _state->Stop();
        }
    }

protected:
    std::shared_ptr<detail::TaskState> _state;
};

/// A coroutine that starts at once and runs inside the frame loop. Its owner is the `Object` whose member it is, or
/// the `Owner` or `Ref` that a static or free coroutine takes first; it never resumes after the owner has gone.
/// Dropping the handle does not stop it. Take arguments by value, and never make a lambda a coroutine.
template <class T>
class Task : public TaskHandle {
public:
    using promise_type = detail::Promise<T, Task, false>;
    using TaskHandle::TaskHandle;

    /// The value of a task that is done. Throws its failure, or `Cancelled`. A value that cannot be copied is moved.
    T Result() const {
        if constexpr (std::is_void_v<T>) {
            if (_state) {
                _state->ThrowUnlessSucceeded();
            }
        } else {
            if (!_state) {
                throw Cancelled();
            }
            _state->ThrowUnlessSucceeded();
            T& value = *static_cast<detail::TaskStateOf<T>&>(*_state).Value;
            if constexpr (std::is_copy_constructible_v<T>) {
                return value;
            } else {
                return std::move(value);
            }
        }
    }

    struct Awaiter;
    Awaiter operator co_await() const { return {*this}; }
    /// Awaited as `co_await`, but moves the value out of the task rather than copying it: for a task whose value
    /// nothing else reads, such as one that the call beside it has just made. `Result` then holds what is left.
    Awaiter Taken() const { return {*this, true}; }

private:
    T TakeResult() const {
        if constexpr (std::is_void_v<T>) {
            Result();
        } else {
            if (!_state) {
                throw Cancelled();
            }
            _state->ThrowUnlessSucceeded();
            return std::move(*static_cast<detail::TaskStateOf<T>&>(*_state).Value);
        }
    }
};

template <class T>
struct Task<T>::Awaiter {
    Task Awaited;

    bool await_ready() const { return Awaited.IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        frame.promise().State->Suspend(frame);
        Awaited._state->AddAwaiter(*frame.promise().State);
    }
    T await_resume() const { return IsTaking ? Awaited.TakeResult() : Awaited.Result(); }

    bool IsTaking = false;
};

/// A task that also stops when its owner's node is deactivated, or by `Object::StopRoutines`.
class Routine : public Task<> {
public:
    using promise_type = detail::Promise<void, Routine, true>;
    using Task::Task;
};

/// A task that is finished from outside, by a callback. Copies share it, and only the first outcome counts.
template <class T = void>
class Completion {
public:
    Task<T> AsTask() const { return Task<T>(_state); }

    template <class... Value>
    void Complete(Value&&... value) const {
        if (_state->IsRunning()) {
            _state->Value.emplace(std::forward<Value>(value)...);
            _state->Finish();
        }
    }

    void Fail(std::exception_ptr error) const {
        if (_state->IsRunning()) {
            _state->SetError(std::move(error));
            _state->Finish();
        }
    }

    void Cancel() const { Fail(std::make_exception_ptr(Cancelled())); }

private:
    std::shared_ptr<detail::TaskStateOf<T>> _state = std::make_shared<detail::TaskStateOf<T>>();
};

/// A task that has already finished with the value.
template <class T>
Task<T> CompletedTask(T value) {
    Completion<T> completion;
    completion.Complete(std::move(value));
    return completion.AsTask();
}

/// A task that starts only when it is first awaited. Without a function it does nothing.
template <class T = void>
class DeferredTask {
public:
    DeferredTask() = default;
    explicit DeferredTask(std::function<Task<T>()> start) : _start(std::move(start)) {}

    auto operator co_await() {
        if (const auto start = std::exchange(_start, nullptr)) {
            _task = start();
        }
        return _task.operator co_await();
    }

private:
    std::function<Task<T>()> _start;
    Task<T> _task;
};

/// Lets a wait be cancelled. The default token never is.
class CancellationToken {
public:
    bool IsCancelled() const { return _flag && *_flag; }
    void ThrowIfCancelled() const {
        if (IsCancelled()) {
            throw Cancelled();
        }
    }

private:
    friend class CancellationSource;
    std::shared_ptr<bool> _flag;
};

/// Hands out tokens and cancels them.
class CancellationSource {
public:
    CancellationToken Token();
    /// Cancels the tokens handed out so far. Later ones start afresh.
    void Cancel();

private:
    CancellationToken _token;
};

/// A moment to `co_await`; see the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { Frames, GameTime, RealTime, Condition, FixedStep, LateUpdate };

    explicit Wait(Kind kind, double deadline = 0, std::function<bool()> condition = {});

    /// The wait raises `Cancelled` once the token is: `co_await Seconds(2).Unless(token)`.
    Wait Unless(CancellationToken token) &&;

    bool await_ready() const { return _token.IsCancelled(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        Schedule(*frame.promise().State, frame);
    }
    void await_resume() const;

    /// For the scheduler: whether the moment has come.
    bool IsOver();

private:
    void Schedule(detail::TaskState& task, std::coroutine_handle<> frame);

    Kind _kind;
    double _deadline;
    std::int64_t _startFrame;
    std::function<bool()> _condition;
    CancellationToken _token;
    std::exception_ptr _conditionError;
};

// These resume after the update of a later frame, never in the frame in which they began.
Wait NextFrame();
Wait Frames(int count);
Wait Seconds(float gameTime);
Wait RealSeconds(float realTime);
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);
Wait AnyOf(std::vector<TaskHandle> tasks);
Wait AllOf(std::vector<TaskHandle> tasks);

/// Resumes after the contact events of the next physics step.
Wait NextFixedStep();
/// Resumes after the next late update, which may be this frame's.
Wait AfterLateUpdate();

}  // namespace engine
