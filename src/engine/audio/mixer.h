#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

/// Sums the sounds that are playing, through a limiter, so that the output never clips however many there are.
/// The sound device's thread calls `Mix` while the game's thread calls the rest.
class Mixer {
public:
    /// Names one playing of a sound. Never 0, and never reused.
    using VoiceId = std::uint64_t;
    using Samples = std::shared_ptr<const std::vector<float>>;

    /// No output sample is further from 0 than this.
    static constexpr float Ceiling = 0.95f;

    VoiceId Start(Samples samples, float volume, bool loop);
    /// These two ignore a voice that has ended. Changes of volume, and stopping, are faded so that they do not click.
    void Adjust(VoiceId id, float volume, bool loop);
    void Stop(VoiceId id);
    /// While paused the output is silent and every voice keeps its place.
    void SetPaused(bool paused);

    /// Overwrites `output` with the next samples.
    void Mix(std::span<float> output);

    /// Hears every sample as it is played, silence included, on the sound device's thread. Null stops it.
    using Listener = std::function<void(std::span<const float>)>;
    void SetListener(Listener listener);

private:
    struct Voice {
        VoiceId Id = 0;
        Mixer::Samples Samples;
        float Volume = 1;
        float HeardVolume = 1;
        bool Loop = false;
        bool Stopping = false;
        std::size_t Position = 0;

        bool HasEnded() const { return Position >= Samples->size() || (Stopping && HeardVolume == 0); }
        void AddTo(std::span<float> output);
    };

    Voice* Find(VoiceId id);
    void Limit(std::span<float> output);

    std::mutex _mutex;
    Listener _listener;
    std::vector<Voice> _voices;
    VoiceId _lastId = 0;
    bool _paused = false;
    float _limiterGain = 1;
};

}  // namespace engine
