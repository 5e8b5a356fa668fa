#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_recipe.h"

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A sound that sources can play. It is synthesised when it is first heard, so a run without sound pays nothing.
class AudioClip {
public:
    /// The recipe `assets/sounds/<name>.sound`, the same object each time. Throws when it is missing or unreadable.
    static AudioClipPtr Load(const std::string& name);

    explicit AudioClip(SoundRecipe recipe);

    /// In seconds.
    float Length() const { return _recipe.Length; }
    std::shared_ptr<const std::vector<float>> Samples() const;

private:
    SoundRecipe _recipe;
    mutable std::shared_ptr<const std::vector<float>> _samples;
};

}  // namespace engine
