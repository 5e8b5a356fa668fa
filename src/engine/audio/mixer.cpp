/*
 * Mixes voices into the device's buffer. `Start`, `Adjust` and `Stop` just edit the voice list
 * under the mutex; `Mix` then moves each voice towards its wanted volume, drops those that have
 * ended and limits the sum.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/synthesiser.h"

namespace engine {
namespace {

constexpr float FadeSeconds = 0.005f;
// The most a volume may move in one sample: a change from 0 to 1 takes `FadeSeconds`, a smaller
// one less.
constexpr float FadeStep = 1 / (FadeSeconds * SampleRate);
constexpr float LimiterRecoverySeconds = 0.25f;
constexpr float LimiterRecovery = 1 / (LimiterRecoverySeconds * SampleRate);

}  // namespace

Mixer::VoiceId Mixer::Start(Samples samples, float volume, bool loop) {
    const std::scoped_lock lock(_mutex);
    _voices.push_back(
        {.Id = ++_lastId, .Samples = std::move(samples), .Volume = volume, .HeardVolume = volume, .Loop = loop});
    return _lastId;
}

void Mixer::Adjust(VoiceId id, float volume, bool loop) {
    const std::scoped_lock lock(_mutex);
    if (Voice* voice = Find(id)) {
        voice->Volume = volume;
        voice->Loop = loop;
    }
}

void Mixer::Stop(VoiceId id) {
    const std::scoped_lock lock(_mutex);
    // Voices do not advance during a pause, so a fade would wait until the pause ends and then be
    // heard. Removing the voice at once avoids that.
    if (_paused) {
        std::erase_if(_voices, [id](const Voice& voice) { return voice.Id == id; });
    } else if (Voice* voice = Find(id)) {
        voice->Stopping = true;
    }
}

void Mixer::SetPaused(bool paused) {
    const std::scoped_lock lock(_mutex);
    _paused = paused;
}

void Mixer::Mix(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const std::scoped_lock lock(_mutex);
    if (!_paused) {
        for (Voice& voice : _voices) {
            voice.AddTo(output);
        }
        std::erase_if(_voices, [](const Voice& voice) { return voice.HasEnded(); });
        Limit(output);
    }
    // Runs with the mutex held, so a listener must not call back into the mixer.
    if (_listener) {
        _listener(output);
    }
}

void Mixer::SetListener(Listener listener) {
    const std::scoped_lock lock(_mutex);
    _listener = std::move(listener);
}

void Mixer::Voice::AddTo(std::span<float> output) {
    const float target = Stopping ? 0 : Volume;
    for (float& sample : output) {
        if (HasEnded()) {
            return;
        }
        // The clamp lands exactly on the target, which lets `HasEnded` compare with 0 once a
        // stopping voice has faded.
        HeardVolume = std::clamp(target, HeardVolume - FadeStep, HeardVolume + FadeStep);
        sample += HeardVolume * (*Samples)[Position];
        // Without a loop the position stays at the size, which is what ends the voice.
        if (++Position == Samples->size() && Loop) {
            Position = 0;
        }
    }
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    const auto voice = std::ranges::find(_voices, id, &Voice::Id);
    return voice == _voices.end() ? nullptr : &*voice;
}

void Mixer::Limit(std::span<float> output) {
    // The gain drops at once and recovers slowly, so a loud mix is turned down and keeps its shape.
    for (float& sample : output) {
        // Closes a small part of the gap to 1, so about a third of the gap is left after
        // `LimiterRecoverySeconds`.
        _limiterGain += (1 - _limiterGain) * LimiterRecovery;
        if (std::abs(sample) * _limiterGain > Ceiling) {
            // A sample of 1.9 sets the gain to 0.5 and comes out at 0.95.
            _limiterGain = Ceiling / std::abs(sample);
        }
        sample = std::clamp(sample * _limiterGain, -Ceiling, Ceiling);
    }
}

}  // namespace engine
