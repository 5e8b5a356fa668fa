#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace plonx {

/// A routine for the `CoroutineManager`, which does nothing until it is stepped. `co_yield nullptr` waits for the next
/// frame; `co_yield OtherSequence()` runs that one to its end, and loses no frame at either end of it.
class [[nodiscard]] StepSequence {
public:
    struct promise_type {
        StepSequence get_return_object() { return StepSequence(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(std::nullptr_t) { return {}; }
        std::suspend_always yield_value(StepSequence nested) {
            Nested = std::make_unique<StepSequence>(std::move(nested));
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::unique_ptr<StepSequence> Nested;
    };

    StepSequence(StepSequence&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    StepSequence& operator=(StepSequence&&) = delete;
    ~StepSequence() {
        if (_frame) {
            _frame.destroy();
        }
    }

    /// Runs the next step. False when the sequence is exhausted, as it also is once it has thrown.
    bool Advance() {
        if (!_frame.done()) {
            _frame.resume();
        }
        return !_frame.done();
    }

    /// The sequence that the last step yielded, if it yielded one.
    std::unique_ptr<StepSequence> TakeNested() { return std::move(_frame.promise().Nested); }

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit StepSequence(Frame frame) : _frame(frame) {}

    Frame _frame;
};

}  // namespace plonx
