/*
 * Keeps a pausable clock and the mixer that sound goes to. The clock is stored as its reading at
 * the last change and the real time of that change, so `Now` derives it without any update per
 * frame.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct AudioState {
    Mixer* Output = nullptr;
    bool IsPaused = false;
    /// The sound clock, and the real one, when the pause last changed.
    double ClockAtChange = 0;
    double RealTimeAtChange = 0;
};

AudioState& State() {
    return PerRun<AudioState>();
}

}  // namespace

bool Audio::IsPaused() {
    return State().IsPaused;
}

void Audio::SetPaused(bool paused) {
    AudioState& state = State();
    // This must come first: `Now` still needs the old pause flag and the old real time.
    state.ClockAtChange = Now();
    state.RealTimeAtChange = Time::UnscaledNow();
    state.IsPaused = paused;
    if (state.Output) {
        state.Output->SetPaused(paused);
    }
}

double Audio::Now() {
    const AudioState& state = State();
    return state.ClockAtChange + (state.IsPaused ? 0 : Time::UnscaledNow() - state.RealTimeAtChange);
}

Mixer* Audio::Output() {
    return State().Output;
}

void Audio::SetOutput(Mixer* mixer) {
    State().Output = mixer;
    // Passes the present pause state to the new mixer. The clock is merely rebased and does not
    // jump.
    SetPaused(IsPaused());
}

}  // namespace engine
