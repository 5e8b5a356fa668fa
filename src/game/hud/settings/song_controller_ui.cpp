/*
 * Drives two opposite toggles from one stored flag and pauses or resumes the audio to match.
 * Loading, and switching either toggle on, both end in SetSound, which keeps the toggles, the
 * audio and the preference in agreement.
 */
#include "game/hud/settings/song_controller_ui.h"

#include "engine/audio/audio.h"
#include "engine/ui/controls/ui_toggle.h"
#include "game/common/presentation/audio_controller.h"
#include "game/common/utilities/player_prefs_extensions.h"

namespace plonx {

void SongControllerUI::EnableToggle(bool value) {
    if (value) {
        SetSound(true);
    }
}

void SongControllerUI::DisableToggle(bool value) {
    if (value) {
        SetSound(false);
    }
}

void SongControllerUI::LoadState() {
    // With nothing stored yet, the sound is on.
    SetSound(PlayerPrefsExtensions::GetBool(AudioController::SONG_ENABLED_KEY, true));
}

void SongControllerUI::Awake() {
    LoadState();
    enable->OnValueChanged.Subscribe(this, &SongControllerUI::EnableToggle);
    disable->OnValueChanged.Subscribe(this, &SongControllerUI::DisableToggle);
}

// Sets the toggles silently, so that their handlers do not call back into this method.
void SongControllerUI::SetSound(bool isOn) {
    // The one that comes on goes first, since a group may refuse to be left with none.
    (isOn ? enable : disable)->SetOnSilently(true);
    (isOn ? disable : enable)->SetOnSilently(false);
    Audio::SetPaused(!isOn);
    PlayerPrefsExtensions::SetBool(AudioController::SONG_ENABLED_KEY, isOn);
}

}  // namespace plonx
