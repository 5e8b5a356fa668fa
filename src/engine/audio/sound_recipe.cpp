/*
 * Parses the text of a sound into a `SoundRecipe`. `Parse` cuts the text into lines and feeds them
 * to a `RecipeReader`, which takes the first word as a command: a wave starts a layer, `notes`
 * adds to the last layer, and other words are settings of the whole sound. Order matters, since a
 * tempo applies to the notes after it. Bad input is refused by an exception deep down, and `Parse`
 * adds the line number on the way out.
 */
#include "engine/audio/sound_recipe.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace engine {
namespace {

using Layer = SoundRecipe::Layer;
using Words = std::vector<std::string_view>;

constexpr float MaxLength = 120;
constexpr float SecondsPerMinute = 60;

const std::map<std::string_view, SoundRecipe::Wave> Waves = {
    {"sine", SoundRecipe::Wave::Sine}, {"triangle", SoundRecipe::Wave::Triangle}, {"square", SoundRecipe::Wave::Square},
    {"saw", SoundRecipe::Wave::Saw},   {"noise", SoundRecipe::Wave::Noise},
};
const std::map<std::string_view, SoundRecipe::Filter> Filters = {
    {"lowpass", SoundRecipe::Filter::LowPass},
    {"highpass", SoundRecipe::Filter::HighPass},
    {"bandpass", SoundRecipe::Filter::BandPass},
};
// Options that are one plain number map straight to the field they fill, so another such option
// needs just an entry here.
const std::map<std::string_view, float Layer::*> Amounts = {
    {"resonance", &Layer::Resonance}, {"gain", &Layer::Gain},
    {"drive", &Layer::Drive},         {"at", &Layer::Start},
    {"for", &Layer::Duration},        {"attack", &Layer::Attack},
    {"decay", &Layer::Decay},         {"release", &Layer::Release},
};
const std::map<std::string_view, SoundRecipe::Wobble Layer::*> Wobbles = {
    {"vibrato", &Layer::Vibrato},
    {"tremolo", &Layer::Tremolo},
    {"sway", &Layer::Sway},
};

[[noreturn]] void Refuse(std::string_view what, std::string_view word) {
    throw std::invalid_argument(fmt::format("{} \"{}\"", what, word));
}

/// The text before and after the first separator; the second half is empty when there is none.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
    // When the separator is missing, `at` is `npos` and `substr` takes the whole text.
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string_view::npos ? std::string_view() : text.substr(at + 1)};
}

// Drops empty words, so repeated or trailing separators do no harm and callers may read the first
// character of a word.
Words Split(std::string_view text, char separator) {
    Words words;
    while (!text.empty()) {
        const auto [word, rest] = Cut(text, separator);
        if (!word.empty()) {
            words.push_back(word);
        }
        text = rest;
    }
    return words;
}

float ReadAmount(std::string_view word) {
    // Text that is no number becomes -1 and is refused by the same test as a negative one.
    const float value = ParseNumber<float>(word).value_or(-1);
    if (!std::isfinite(value) || value < 0) {
        Refuse("expected a number of at least 0, not", word);
    }
    return value;
}

float ReadPositive(std::string_view word) {
    const float value = ReadAmount(word);
    if (value == 0) {
        Refuse("expected a number above 0, not", word);
    }
    return value;
}

// "440>220" glides from 440 to 220, while "440" stays there. Both ends must be above 0 because the
// synthesiser divides by one and raises their ratio to a power.
SoundRecipe::Sweep ReadSweep(std::string_view word) {
    const auto [from, to] = Cut(word, '>');
    return {ReadPositive(from), ReadPositive(to.empty() ? from : to)};
}

/// The frequency of a name such as "C4", "F#3" or "Bb5".
float ReadPitch(std::string_view name) {
    // The index of a letter is its number of semitones above C; the dots stand for the black keys.
    constexpr std::string_view Scale = "C.D.EF.G.A.B";
    constexpr float ConcertPitch = 440;
    // A4, counted in semitones from C0: 57.
    constexpr float ConcertSemitone = 4 * 12 + 9;

    const std::size_t step = Scale.find(name.front());
    if (step == std::string_view::npos || name.front() == '.' || name.size() < 2) {
        Refuse("unknown note", name);
    }
    // "Bb5" gives 5 * 12 + 11 - 1 = 70, which is 13 semitones above A4, so about 932 Hz. The
    // octave starts after the accidental, if there is one.
    const float accidental = name[1] == '#' ? 1.0f : name[1] == 'b' ? -1.0f : 0.0f;
    const float octave = ReadAmount(name.substr(accidental == 0 ? 1 : 2));
    return ConcertPitch * std::exp2((octave * 12 + static_cast<float>(step) + accidental - ConcertSemitone) / 12);
}

void ReadOption(Layer& layer, std::string_view option) {
    const auto [name, value] = Cut(option, '=');
    // For options that take a pair: "vibrato=5,0.02" sets a rate of 5 and a depth of 0.02.
    const auto [first, second] = Cut(value, ',');
    if (Amounts.contains(name)) {
        layer.*Amounts.at(name) = ReadAmount(value);
    } else if (Wobbles.contains(name)) {
        layer.*Wobbles.at(name) = {ReadAmount(first), ReadAmount(second)};
    } else if (Filters.contains(name)) {
        // The option's name chooses the filter and its value is the cutoff, so a second filter
        // option on the line replaces the first.
        layer.Filter = Filters.at(name);
        layer.Cutoff = ReadSweep(value);
    } else if (name == "pitch") {
        layer.Pitch = ReadSweep(value);
    } else if (name == "repeat") {
        layer.Repeats = static_cast<int>(ReadPositive(first));
        layer.RepeatInterval = ReadAmount(second);
    } else if (name == "scatter") {
        layer.Scatter = static_cast<int>(ReadPositive(first));
        layer.ScatterOctaves = ReadAmount(second);
    } else {
        Refuse("unknown option", name);
    }
}

/// Builds a recipe line by line, keeping the tempo and the place in the last layer's tune.
class RecipeReader {
public:
    SoundRecipe Recipe;

    void ReadLine(std::string_view line) {
        Words words = Split(line, ' ');
        if (words.empty() || words.front().starts_with('#')) {
            return;
        }
        const std::string_view command = words.front();
        words.erase(words.begin());
        if (Waves.contains(command)) {
            ReadLayer(Waves.at(command), words);
        } else if (command == "notes" && !Recipe.Layers.empty()) {
            ReadNotes(words);
        } else {
            ReadSetting(command, words);
        }
    }

private:
    // The number of values is part of each match, so a known name with too many or too few is
    // refused like an unknown one.
    void ReadSetting(std::string_view name, const Words& values) {
        if (name == "length" && values.size() == 1) {
            Recipe.Length = ReadPositive(values[0]);
        } else if (name == "level" && values.size() == 1) {
            Recipe.Level = std::min(ReadAmount(values[0]), 1.0f);
        } else if (name == "tempo" && values.size() == 1) {
            // 120 beats a minute make a beat of 0.5 s. Notes already read keep their times, as
            // those were worked out in seconds.
            _beat = SecondsPerMinute / ReadPositive(values[0]);
        } else if (name == "loop" && values.empty()) {
            Recipe.Loop = true;
        } else if (name == "echo" && values.size() == 2) {
            Recipe.EchoDelay = ReadPositive(values[0]);
            Recipe.EchoFeedback = ReadAmount(values[1]);
        } else {
            Refuse("cannot read the line that starts with", name);
        }
    }

    void ReadLayer(SoundRecipe::Wave wave, const Words& options) {
        Layer& layer = Recipe.Layers.emplace_back();
        layer.Wave = wave;
        for (const std::string_view option : options) {
            ReadOption(layer, option);
        }
        // A new layer's tune starts at its beginning, while further `notes` lines for the same
        // layer carry on where the last one stopped.
        _tuneTime = 0;
    }

    void ReadNotes(const Words& words) {
        for (const std::string_view word : words) {
            // Bar lines are there for the reader and take no time.
            if (word == "|") {
                continue;
            }
            // With a beat of 0.5 s, "C4+E4:2" adds two notes that start together and last 1 s, and
            // the next word starts 1 s later.
            const auto [chord, beats] = Cut(word, ':');
            const float duration = _beat * (beats.empty() ? 1 : ReadPositive(beats));
            // A rest adds no note but still moves the time on.
            if (chord != "-") {
                for (const std::string_view name : Split(chord, '+')) {
                    Recipe.Layers.back().Notes.push_back({_tuneTime, duration, ReadPitch(name)});
                }
            }
            _tuneTime += duration;
        }
    }

    float _beat = 0.5f;
    float _tuneTime = 0;
};

}  // namespace

SoundRecipe SoundRecipe::Parse(std::string_view text) {
    RecipeReader reader;
    // Blank lines and comments count too, so the number in an error matches the text.
    for (int number = 1; !text.empty(); ++number) {
        const auto [line, rest] = Cut(text, '\n');
        try {
            reader.ReadLine(line);
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(fmt::format("line {}: {}", number, error.what()));
        }
        text = rest;
    }
    // A length of 0 means that no `length` line was read.
    if (reader.Recipe.Length == 0 || reader.Recipe.Length > MaxLength) {
        throw std::invalid_argument(fmt::format("a recipe needs a length of at most {} seconds", MaxLength));
    }
    // A member of a local is not moved implicitly, so without `std::move` the layers would be
    // copied. The recipe holds no view of the text, which may go afterwards.
    return std::move(reader.Recipe);
}

}  // namespace engine
