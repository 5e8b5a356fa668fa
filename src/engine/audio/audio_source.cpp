/*
 * Plays a clip by keeping two records: a start time on the `Audio` clock, which decides whether
 * the source is playing, and a mixer voice, which makes it heard. `IsPlaying` never asks the
 * mixer, so it gives the same answer without a device.
 */
#include "engine/audio/audio_source.h"

#include <cmath>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"

namespace engine {

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip != _clip) {
        Stop();
        _clip = std::move(clip);
    }
}

void AudioSource::SetLoop(bool loop) {
    // Settle this before `_loop` changes, or a single playing that ran out long ago would come
    // back to life. With a 2 s clip begun 5 s ago, the start moves to 1 s ago, leaving 1 s to
    // play.
    _hasStarted = IsPlaying();
    if (_hasStarted) {
        // Count from the start of the present round, which is the last if the loop ends here.
        _startTime = Audio::Now() - std::fmod(Audio::Now() - _startTime, _clip->Length());
    }
    _loop = loop;
    AdjustVoice();
}

void AudioSource::SetVolume(float volume) {
    _volume = IsFinite(volume) ? Clamp01(volume) : 0;
    AdjustVoice();
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    AdjustVoice();
}

void AudioSource::Play() {
    Stop();
    if (!_clip || !IsActiveAndEnabled() || (Audio::IsPaused() && !_loop)) {
        return;
    }
    _hasStarted = true;
    _startTime = Audio::Now();
    if (Mixer* output = Audio::Output()) {
        _voice = output->Start(_clip->Samples(), HeardVolume(), _loop);
    }
}

void AudioSource::Stop() {
    _hasStarted = false;
    if (_voice != 0 && Audio::Output()) {
        // Clears the id as it is used, so a later adjustment cannot reach the old voice.
        Audio::Output()->Stop(std::exchange(_voice, 0));
    }
}

bool AudioSource::IsPlaying() const {
    return _hasStarted && (_loop || Audio::Now() - _startTime < _clip->Length());
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) {
        Play();
    }
}

void AudioSource::AdjustVoice() const {
    if (_voice != 0 && Audio::Output()) {
        Audio::Output()->Adjust(_voice, HeardVolume(), _loop);
    }
}

}  // namespace engine
