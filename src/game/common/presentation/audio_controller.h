#pragma once

#include "engine/audio/audio_source.h"
#include "game/common/prelude.h"

namespace plonx {

/// Plays the menu's song three times, unless the player has switched the sound off.
class AudioController final : public Component {
public:
    static constexpr std::string_view SONG_ENABLED_KEY = "SongEnabled";

    Ref<engine::AudioSource> AudioSource;

    void LoadState();
    /// Starts the three plays afresh.
    void StartSongCoroutine();

private:
    void Start() override { LoadState(); }
    Routine PlaySong();

    Routine _songCoroutine;
};

}  // namespace plonx
