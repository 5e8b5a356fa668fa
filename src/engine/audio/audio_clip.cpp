/*
 * Turns a sound's name into a clip and a clip into samples, doing both lazily. `Load` keeps one
 * clip per name for the run, and `Samples` renders the recipe on the first call and hands out the
 * same buffer afterwards.
 */
#include "engine/audio/audio_clip.h"

#include <map>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/audio/synthesiser.h"
#include "engine/core/assets.h"
#include "engine/core/per_run.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

struct LoadedClips {
    std::map<std::string, AudioClipPtr> ByName;
};

SoundRecipe ReadRecipe(const std::string& name) {
    const auto text = ReadFile(AssetPath("sounds/" + name + ".sound"));
    if (!text) {
        throw std::runtime_error(fmt::format("There is no sound \"{}\"", name));
    }
    try {
        return SoundRecipe::Parse(*text);
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(fmt::format("Sound \"{}\": {}", name, error.what()));
    }
}

}  // namespace

AudioClipPtr AudioClip::Load(const std::string& name) {
    // A reference into the map, so the assignment below fills the cache. If reading throws, the
    // slot stays null and the next call tries again.
    AudioClipPtr& clip = PerRun<LoadedClips>().ByName[name];
    if (!clip) {
        clip = std::make_shared<AudioClip>(ReadRecipe(name));
    }
    return clip;
}

AudioClip::AudioClip(SoundRecipe recipe) : _recipe(std::move(recipe)) {}

std::shared_ptr<const std::vector<float>> AudioClip::Samples() const {
    if (!_samples) {
        _samples = std::make_shared<const std::vector<float>>(Synthesise(_recipe));
    }
    return _samples;
}

}  // namespace engine
