#pragma once

#include <cstdint>

#include "engine/audio/mixer.h"

namespace engine {

/// The machine's loudspeakers, fed by a mixer. Having none is no error.
class SoundDevice {
public:
    SoundDevice();
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    /// Null when no device could be opened.
    Mixer* Output() { return _id != 0 ? &_mixer : nullptr; }

private:
    Mixer _mixer;
    std::uint32_t _id = 0;
};

}  // namespace engine
