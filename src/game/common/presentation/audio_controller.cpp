/*
 * Reads the stored sound setting, mutes the source to match, and starts the routine that plays the
 * song only when sound is on.
 */
#include "game/common/presentation/audio_controller.h"

#include "game/common/utilities/player_prefs_extensions.h"

namespace plonx {

void AudioController::LoadState() {
    const bool isEnabled = PlayerPrefsExtensions::GetBool(SONG_ENABLED_KEY, true);
    AudioSource->SetMuted(!isEnabled);
    if (isEnabled) {
        StartSongCoroutine();
    }
}

void AudioController::StartSongCoroutine() {
    // The old routine must stop before the source does, or it could take the silence for the end
    // of a play and start the next one.
    _songCoroutine.Stop();
    AudioSource->Stop();
    _songCoroutine = PlaySong();
}

Routine AudioController::PlaySong() {
    constexpr int PlayCount = 3;
    for (int play = 0; play < PlayCount; ++play) {
        AudioSource->Play();
        co_await While([this] { return AudioSource->IsPlaying(); });
    }
}

}  // namespace plonx
