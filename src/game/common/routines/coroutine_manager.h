#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/common/prelude.h"
#include "game/common/routines/step_sequence.h"

namespace plonx {

/// One running routine of the `CoroutineManager`. It counts as stopped once its context has been destroyed.
class Coroutine {
public:
    Coroutine(StepSequence routine, const Owner& context, float timeScale = 1, bool isPaused = false);

    const Owner Context;
    const float TimeScale;
    bool IsPaused;

    /// The time step of the routine that is being stepped now.
    static float DeltaTime();

    bool IsCompleted() const;
    /// One turn: steps until the routine waits for a frame or ends.
    void Update(float deltaTime);
    /// One step; true when the turn goes on.
    bool UpdateStep();
    /// Completes it without its continuation, unless it is stopped from within its own turn.
    void Stop() { _isCompleted = true; }
    /// Runs the action when the routine ends by itself, or now if it is completed.
    void OnCompleted(std::function<void()> continuation);

private:
    std::vector<std::unique_ptr<StepSequence>> _stack;
    std::vector<std::function<void()>> _continuations;
    bool _isCompleted = false;
};

/// Steps routines once in each frame on unscaled time, so that windows open and close while the game is paused.
class CoroutineManager final : public Component {
public:
    using CoroutinePtr = std::shared_ptr<Coroutine>;

    /// The first step comes with the next tick.
    CoroutinePtr Add(StepSequence routine, const Owner& context);
    void Add(CoroutinePtr coroutine) { _coroutines.push_back(std::move(coroutine)); }
    /// The first step runs inside the call, with a time step of 0.
    CoroutinePtr Run(StepSequence routine, const Owner& context);
    void Run(const CoroutinePtr& coroutine);

    /// An empty context stops the routines that have none.
    void Stop(const Owner& context);
    void StopAll();

    const std::vector<CoroutinePtr>& Coroutines() const { return _coroutines; }

private:
    void Update() override;

    std::vector<CoroutinePtr> _coroutines;
};

}  // namespace plonx
