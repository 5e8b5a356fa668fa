#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// A sound as the text in `assets/sounds/` describes it; the README there gives the format. Times are in seconds and
/// frequencies in hertz.
struct SoundRecipe {
    enum class Wave { Sine, Triangle, Square, Saw, Noise };
    enum class Filter { None, LowPass, HighPass, BandPass };

    /// A frequency that glides from one value to another over a strike, evenly to the ear.
    struct Sweep {
        float From = 440;
        float To = 440;
    };

    /// A slow sine that bends another value by a fraction of itself.
    struct Wobble {
        float Rate = 0;
        float Depth = 0;
    };

    struct Note {
        float Start = 0;
        float Duration = 0;
        float Pitch = 0;
    };

    /// One oscillator with its filter and envelope, struck once, several times, or once for each note.
    struct Layer {
        SoundRecipe::Wave Wave = Wave::Sine;
        Sweep Pitch;
        SoundRecipe::Filter Filter = Filter::None;
        Sweep Cutoff;
        float Resonance = 0.7f;
        float Gain = 1;
        float Drive = 0;

        float Start = 0;
        /// 0 lasts to the end of the sound.
        float Duration = 0;
        float Attack = 0.002f;
        /// The time in which the loudness falls to about a third; 0 holds it.
        float Decay = 0;
        float Release = 0.01f;

        Wobble Vibrato;
        Wobble Tremolo;
        Wobble Sway;

        int Repeats = 1;
        float RepeatInterval = 0;
        /// When not 0, the layer is struck at this many random moments, each up to `ScatterOctaves` off its pitch.
        int Scatter = 0;
        float ScatterOctaves = 0;
        std::vector<Note> Notes;
    };

    float Length = 0;
    /// The height of the loudest sample, at most 1.
    float Level = 0.8f;
    /// What sounds past the end of a loop is heard at its start, so there is no seam.
    bool Loop = false;
    float EchoDelay = 0;
    float EchoFeedback = 0;
    std::vector<Layer> Layers;

    /// Throws `std::invalid_argument`, naming the line, when the text is no recipe.
    static SoundRecipe Parse(std::string_view text);
};

}  // namespace engine
