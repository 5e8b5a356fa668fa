#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "game/input_ui/menus/window_base.h"

namespace engine {
class UiButton;
}  // namespace engine

namespace plonx {

class AudioController;
class LatestReleaseView;
class ModeView;

/// The mod store: the release list, or the page of one mod. It plays its own song while it is open.
class ModStoreWindow final : public menu::Window<ModStoreWindowData> {
public:
    Ref<LatestReleaseView> _latestReleaseView;
    Ref<UiButton> _latestReleaseButton;
    Ref<UiButton> _modeViewCloseButton;
    Ref<UiButton> _closeButton;
    Ref<ModeView> _modeView;
    Ref<AudioController> _audioController;
    AudioClipPtr _modstoreAudioClip;

    /// Opens on the page that the data asks for, or on the release list.
    void Open(const WindowDataPtr& data = nullptr) override;
    /// Closes both pages, then opens one. `General` opens none; a value that is no page throws.
    void ChangeWindow(ModStorePage page, const std::string& elementID);
    /// Back from a mod's page to the list as it was.
    void ReturnToList();
    void OnCloseClicked();
    /// Closes the window through the menu's switch, which shows the side panel again.
    void CloseWindow();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OpenList() { ChangeWindow(ModStorePage::LatestRelease, ""); }
    void SwapSong(const AudioClipPtr& clip);

    /// The menu's song, while the store's plays.
    AudioClipPtr _cashedAudioClip;
};

}  // namespace plonx
