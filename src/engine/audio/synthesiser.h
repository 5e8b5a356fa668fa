#pragma once

#include <cstddef>
#include <vector>

namespace engine {

struct SoundRecipe;

/// Samples in a second, of every sound and of the output. All sound is mono.
inline constexpr int SampleRate = 44100;

std::size_t SampleCount(float seconds);

/// Renders a recipe. The same recipe always gives the same samples, and none is louder than its level.
std::vector<float> Synthesise(const SoundRecipe& recipe);

}  // namespace engine
