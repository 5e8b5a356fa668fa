/*
 * Renders a recipe into a buffer of samples. Each layer is turned into strikes, and each strike
 * runs an oscillator through a filter, a drive and an envelope and is added to the shared buffer.
 * `Add` decides what happens past the end: a loop wraps round, and other sounds are cut off. Echo,
 * end fade and normalising then work on the finished sum, in that order.
 */
#include "engine/audio/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/audio/sound_recipe.h"

namespace engine {
namespace {

using Layer = SoundRecipe::Layer;
using Wave = SoundRecipe::Wave;

constexpr float Turn = 2 * std::numbers::pi_v<float>;
constexpr float SampleTime = 1.0f / SampleRate;
// Stays below half the sample rate, where a wave would alias and the tangent in `Tune` would run
// off to infinity.
constexpr float HighestFrequency = 0.45f * SampleRate;
/// Sweeps and wobbles are worked out once for this many samples.
constexpr std::size_t ControlBlock = 16;
/// How long the end of a steady layer overlaps its start in a loop.
constexpr float LoopCrossfade = 0.5f;
constexpr float EndFade = 0.005f;
constexpr int EchoTaps = 4;

/// One sounding of a layer.
struct Strike {
    float Start = 0;
    float Duration = 0;
    /// Multiply the layer's pitch and its filter's cutoff.
    float PitchFactor = 1;
    float CutoffFactor = 1;
    float Gain = 1;
};

/// A state-variable filter, which stays stable while its cutoff moves.
class ResonantFilter {
public:
    void Tune(float cutoff, float resonance) {
        constexpr float LeastResonance = 0.1f;
        // The tangent makes up for the warping of frequencies in a digital filter, so the cutoff
        // falls where it was asked for.
        _slope = std::tan(Turn / 2 * std::clamp(cutoff, 1.0f, HighestFrequency) * SampleTime);
        // A recipe may give a resonance of 0, so the floor keeps this division finite.
        _damping = 1 / std::max(resonance, LeastResonance);
    }

    float Pass(SoundRecipe::Filter kind, float sample) {
        if (kind == SoundRecipe::Filter::None) {
            return sample;
        }
        // Solves for the band output of this very sample instead of using the last one, which is
        // what keeps the filter stable.
        const float band = (_band + _slope * (sample - _low)) / (1 + _slope * (_slope + _damping));
        const float low = _low + _slope * band;
        // `_band` and `_low` are the memories of two integrators and carry over to the next
        // sample, so a filter must serve a single strike.
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        if (kind == SoundRecipe::Filter::LowPass) {
            return low;
        }
        return kind == SoundRecipe::Filter::BandPass ? band : sample - _damping * band - low;
    }

private:
    float _slope = 0;
    float _damping = 1;
    float _band = 0;
    float _low = 0;
};

// Equal times give equal ratios: from 400 to 100, halfway is 200. Progress stops at 1, so the
// release holds the final frequency.
float Glide(SoundRecipe::Sweep sweep, float progress) {
    return sweep.From * std::pow(sweep.To / sweep.From, std::min(progress, 1.0f));
}

float Bend(SoundRecipe::Wobble wobble, float time) {
    return 1 + wobble.Depth * std::sin(Turn * wobble.Rate * time);
}

/// A ramp from 0 to 1 of constant power, so that a rise and a fall that overlap keep the loudness.
float Ramp(float time, float length) {
    // Halfway up gives 0.71, and the squares of a rise and its matching fall add up to 1.
    return time >= length ? 1 : std::sin(Turn / 4 * std::max(time, 0.0f) / length);
}

float Envelope(const Layer& layer, float time, float duration) {
    const float decay = layer.Decay > 0 ? std::exp(-time / layer.Decay) : 1;
    // The release begins when the duration is over: with a duration of 1 s and a release of 0.5 s,
    // the last ramp is 1 at 1 s, 0.71 at 1.25 s and 0 at 1.5 s.
    return Ramp(time, layer.Attack) * decay * Ramp(duration + layer.Release - time, layer.Release);
}

/// Rounds off the jump that a wave makes at phase 0, which would otherwise alias.
float SmoothJump(float phase, float step) {
    // `step` is the phase covered by one sample, so just the samples next to the jump are bent. A
    // step of 0 enters neither branch and so divides nothing.
    if (phase < step) {
        const float x = 1 - phase / step;
        return -x * x;
    }
    if (phase > 1 - step) {
        const float x = 1 + (phase - 1) / step;
        return x * x;
    }
    return 0;
}

float Saw(float phase, float step) {
    // The plain wave leaps from 1 to -1 where the phase wraps; the correction makes both sides
    // meet at 0.
    return 2 * phase - 1 - SmoothJump(phase, step);
}

/// Adds the layers of one recipe into one buffer.
class Synthesiser {
public:
    explicit Synthesiser(const SoundRecipe& recipe) : _recipe(recipe), _samples(SampleCount(recipe.Length)) {}

    std::vector<float> Render() && {
        for (const Layer& layer : _recipe.Layers) {
            AddLayer(layer);
        }
        // The echo comes before the fade, so that its cut-off tail is faded too, and normalising
        // comes last, so that nothing alters the peak after it.
        AddEcho();
        FadeEnd();
        Normalise();
        return std::move(_samples);
    }

private:
    // Takes a copy, because a looped layer gets its own attack and release.
    void AddLayer(Layer layer) {
        const bool steady = layer.Duration == 0 && layer.Decay == 0 && layer.Notes.empty();
        if (steady && _recipe.Loop) {
            // In a 10 s loop, a layer that starts at 0 sounds for 10.5 s. Its last 0.5 s wraps
            // onto the start and fades out while the start fades in, which hides the seam.
            layer.Attack = layer.Release = std::min(LoopCrossfade, _recipe.Length);
        }
        for (Strike strike : StrikesOf(layer)) {
            for (int repeat = 0; repeat < layer.Repeats; ++repeat) {
                AddStrike(layer, strike);
                strike.Start += layer.RepeatInterval;
            }
        }
    }

    std::vector<Strike> StrikesOf(const Layer& layer) {
        // The layer's own duration, when set, overrides that of a note or the rest of the sound.
        const auto duration = [&layer](float otherwise) { return layer.Duration > 0 ? layer.Duration : otherwise; };
        std::vector<Strike> strikes;
        for (const SoundRecipe::Note& note : layer.Notes) {
            // A note moves the whole sweep: with a pitch of 440>220, a note of 880 has a factor of
            // 2 and glides from 880 to 440.
            strikes.push_back({layer.Start + note.Start, duration(note.Duration), note.Pitch / layer.Pitch.From});
        }
        for (int i = 0; i < layer.Scatter; ++i) {
            const float start = std::lerp(layer.Start, _recipe.Length, std::abs(Noise()));
            // With `ScatterOctaves` at 1, the factor lies between 0.5 and 2. It moves the cutoff
            // as well, so the timbre follows the pitch.
            const float factor = std::exp2(layer.ScatterOctaves * Noise());
            // The gain lies between 0.4 and 1.
            strikes.push_back({start, duration(_recipe.Length - start), factor, factor, 0.7f + 0.3f * Noise()});
        }
        // A layer with neither notes nor scatter is struck once.
        if (strikes.empty()) {
            strikes.push_back({layer.Start, duration(_recipe.Length - layer.Start)});
        }
        return strikes;
    }

    void AddStrike(const Layer& layer, const Strike& strike) {
        const std::size_t first = SampleCount(strike.Start);
        const std::size_t count = SampleCount(strike.Duration + layer.Release);
        ResonantFilter filter;
        float phase = 0;
        float loudness = 0;
        for (std::size_t block = 0; block < count; block += ControlBlock) {
            // The end of the block, since the loudness below travels in a straight line to its
            // value there. Stepping it once a block would be heard as a buzz.
            const float time = static_cast<float>(block + ControlBlock) * SampleTime;
            const float progress = time / strike.Duration;
            const float pitch = Glide(layer.Pitch, progress) * strike.PitchFactor * Bend(layer.Vibrato, time);
            // Cycles per sample, the unit in which `phase` advances.
            const float step = std::clamp(pitch, 0.0f, HighestFrequency) * SampleTime;
            filter.Tune(Glide(layer.Cutoff, progress) * strike.CutoffFactor * Bend(layer.Sway, time), layer.Resonance);

            const float gain = layer.Gain * strike.Gain * Bend(layer.Tremolo, time);
            const float rise = (gain * Envelope(layer, time, strike.Duration) - loudness) / ControlBlock;
            for (std::size_t i = block; i < block + ControlBlock; ++i) {
                const float sample = filter.Pass(layer.Filter, Oscillate(layer.Wave, phase, step));
                // The drive acts before the loudness, so the distortion stays the same as the
                // strike fades.
                Add(first + i, loudness * (layer.Drive > 0 ? std::tanh(sample * layer.Drive) : sample));
                loudness += rise;
                phase += step;
                // Keeps the phase from 0 up to 1, as `Oscillate` expects.
                phase -= std::floor(phase);
            }
        }
    }

    float Oscillate(Wave wave, float phase, float step) {
        switch (wave) {
            case Wave::Sine:
                return std::sin(Turn * phase);
            case Wave::Triangle:
                return 1 - 4 * std::abs(phase - 0.5f);
            case Wave::Square:
                // Two saws half a cycle apart cancel to -1 in the first half and 1 in the second,
                // with both jumps already smoothed.
                return Saw(phase, step) - Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
            case Wave::Saw:
                return Saw(phase, step);
            case Wave::Noise:
                break;
        }
        return Noise();
    }

    /// From -1 to 1. A sound must not depend on the game's randomness, nor disturb it.
    float Noise() { return 2 * static_cast<float>(_noise()) / static_cast<float>(std::minstd_rand::max()) - 1; }

    void Add(std::size_t index, float sample) {
        if (index < _samples.size()) {
            _samples[index] += sample;
        } else if (_recipe.Loop) {
            _samples[index % _samples.size()] += sample;
        }
    }

    void AddEcho() {
        if (_recipe.EchoFeedback == 0) {
            return;
        }
        // The taps read from a copy, because `Add` changes the buffer and would feed echoes back
        // into later ones.
        const std::vector<float> dry = _samples;
        float gain = 1;
        for (std::size_t tap = 1; tap <= EchoTaps; ++tap) {
            // A feedback of 0.5 gives taps at 0.5, 0.25, 0.125 and 0.0625.
            gain *= _recipe.EchoFeedback;
            const std::size_t delay = tap * SampleCount(_recipe.EchoDelay);
            for (std::size_t i = 0; i < dry.size(); ++i) {
                Add(i + delay, gain * dry[i]);
            }
        }
    }

    void FadeEnd() {
        // A loop is left alone, as a fade would put a gap at its seam.
        const std::size_t count = _recipe.Loop ? 0 : std::min(SampleCount(EndFade), _samples.size());
        for (std::size_t i = 0; i < count; ++i) {
            // Runs backwards from the last sample, which becomes 0.
            _samples[_samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
        }
    }

    void Normalise() {
        float peak = 0;
        for (const float sample : _samples) {
            peak = std::max(peak, std::abs(sample));
        }
        // Silence has no peak to divide by and stays as it is.
        if (peak == 0) {
            return;
        }
        for (float& sample : _samples) {
            // With a peak of 2 and a level of 0.8, a sample of 1 becomes 0.4.
            sample = sample / peak * _recipe.Level;
        }
    }

    const SoundRecipe& _recipe;
    std::vector<float> _samples;
    // Starts from the library's fixed default seed, so a recipe renders the same each time. All
    // layers draw from it in turn, so a change to one noisy layer alters the noise of those after
    // it.
    std::minstd_rand _noise;
};

}  // namespace

std::size_t SampleCount(float seconds) {
    // Rounds up, so any length above 0 has at least one sample; a negative one counts as 0.
    return static_cast<std::size_t>(std::ceil(std::max(seconds, 0.0f) * SampleRate));
}

std::vector<float> Synthesise(const SoundRecipe& recipe) {
    return Synthesiser(recipe).Render();
}

}  // namespace engine
