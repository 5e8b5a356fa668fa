/*
 * Runs step sequences that can nest, each coroutine keeping its nested sequences on a stack whose
 * top is the one that advances. The manager ticks its list with unscaled time, and removes a
 * finished coroutine when a later pass reaches it. The scaled time of the current turn is kept per
 * run, where a step reads it through DeltaTime.
 */
#include "game/common/routines/coroutine_manager.h"

namespace plonx {

namespace {

struct CurrentTurn {
    float DeltaTime = 0;
};

}  // namespace

Coroutine::Coroutine(StepSequence routine, const Owner& context, float timeScale, bool isPaused)
    : Context(context), TimeScale(timeScale), IsPaused(isPaused) {
    _stack.push_back(std::make_unique<StepSequence>(std::move(routine)));
}

float Coroutine::DeltaTime() {
    return PerRun<CurrentTurn>().DeltaTime;
}

bool Coroutine::IsCompleted() const {
    // An owner that was set and has since gone ends the coroutine. One that was never set has an
    // empty identity, and lets it run on.
    return _isCompleted || (!Context && Context.Identity() != Handle{});
}

void Coroutine::Update(float deltaTime) {
    // Set before any step runs, since the steps read it. A time scale of 0.5 halves what they see.
    PerRun<CurrentTurn>().DeltaTime = TimeScale * deltaTime;
    while (UpdateStep()) {
    }
    if (_isCompleted) {
        // The list is emptied before the calls, so a later update cannot run the same
        // continuations twice.
        for (const auto& continuation : std::exchange(_continuations, {})) {
            continuation();
        }
    }
}

// Returns true when there is more to do in this same tick: a nested sequence was just pushed, or
// one ended and its parent resumes at once. A plain wait returns false.
bool Coroutine::UpdateStep() {
    if (_stack.empty()) {
        return false;
    }
    if (!_stack.back()->Advance()) {
        _stack.pop_back();
        _isCompleted = _isCompleted || _stack.empty();
        return !_stack.empty();
    }
    auto nested = _stack.back()->TakeNested();
    if (!nested) {
        return false;
    }
    _stack.push_back(std::move(nested));
    return true;
}

void Coroutine::OnCompleted(std::function<void()> continuation) {
    if (!continuation) {
        return;
    }
    // After completion a continuation runs at once, as no later update would be sure to reach it.
    if (IsCompleted()) {
        continuation();
    } else {
        _continuations.push_back(std::move(continuation));
    }
}

CoroutineManager::CoroutinePtr CoroutineManager::Add(StepSequence routine, const Owner& context) {
    // Adding takes no step yet; the first comes with the manager's next pass.
    return _coroutines.emplace_back(std::make_shared<Coroutine>(std::move(routine), context));
}

CoroutineManager::CoroutinePtr CoroutineManager::Run(StepSequence routine, const Owner& context) {
    const auto coroutine = std::make_shared<Coroutine>(std::move(routine), context);
    Run(coroutine);
    return coroutine;
}

void CoroutineManager::Run(const CoroutinePtr& coroutine) {
    Add(coroutine);
    // The first step runs before this returns, and sees a delta time of zero.
    coroutine->Update(0);
}

void CoroutineManager::Stop(const Owner& context) {
    for (const CoroutinePtr& coroutine : _coroutines) {
        if (coroutine->Context == context) {
            coroutine->Stop();
        }
    }
}

void CoroutineManager::StopAll() {
    for (const CoroutinePtr& coroutine : _coroutines) {
        coroutine->Stop();
    }
}

void CoroutineManager::Update() {
    // By index, since a step may add routines, and they are reached in this same tick.
    for (std::size_t index = 0; index < _coroutines.size();) {
        // This refers to the coroutine itself and not to its slot, so it stays valid if a step
        // adds routines and the list reallocates.
        Coroutine& coroutine = *_coroutines[index];
        if (coroutine.IsCompleted()) {
            // The next coroutine slides into this index, so the index must not advance.
            _coroutines.erase(_coroutines.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        if (!coroutine.IsPaused) {
            coroutine.Update(Time::UnscaledDelta());
        }
        ++index;
    }
}

}  // namespace plonx
