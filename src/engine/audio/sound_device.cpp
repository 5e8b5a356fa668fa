/*
 * Opens an SDL audio device whose callback pulls mono float samples from the mixer. When opening
 * fails the id stays 0, which makes `Output` null.
 */
#include "engine/audio/sound_device.h"

#include <SDL.h>

#include "engine/audio/synthesiser.h"
#include "engine/core/log.h"

namespace engine {
namespace {

/// About 12 ms: a shot is heard with its flash.
constexpr Uint16 BufferSamples = 512;

void Fill(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->Mix(
        {reinterpret_cast<float*>(buffer), static_cast<std::size_t>(bytes) / sizeof(float)});
}

}  // namespace

SoundDevice::SoundDevice() {
    SDL_AudioSpec format{};
    format.freq = SampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 1;
    format.samples = BufferSamples;
    format.callback = Fill;
    format.userdata = &_mixer;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // The last 0 allows no change of format, so SDL converts if it must and `Fill` gets
        // floats.
        _id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    if (_id == 0) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        return;
    }
    // SDL opens devices paused.
    SDL_PauseAudioDevice(_id, 0);
}

SoundDevice::~SoundDevice() {
    if (_id != 0) {
        // Ends the callbacks before the mixer, a member, is destroyed.
        SDL_CloseAudioDevice(_id);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
