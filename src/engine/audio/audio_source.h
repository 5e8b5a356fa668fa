#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time, in real time and equally loud wherever its node is. It stops when it is disabled.
class AudioSource final : public Component {
public:
    bool PlayOnEnable = false;

    const AudioClipPtr& Clip() const { return _clip; }
    /// Another clip stops what is playing.
    void SetClip(AudioClipPtr clip);
    bool Loops() const { return _loop; }
    void SetLoop(bool loop);
    /// 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// A muted source goes on playing, unheard.
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

    /// Plays from the start, in place of what was playing. Does nothing without a clip or while disabled. While all
    /// audio is paused only a loop starts, or every missed sound would be heard at once when the pause ends.
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    float HeardVolume() const { return _muted ? 0 : _volume; }
    void AdjustVoice() const;

    AudioClipPtr _clip;
    float _volume = 1;
    bool _loop = false;
    bool _muted = false;
    bool _hasStarted = false;
    double _startTime = 0;
    std::uint64_t _voice = 0;
};

}  // namespace engine
