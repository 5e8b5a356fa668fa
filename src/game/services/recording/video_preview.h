#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/video_player.h"
#include "game/common/prelude.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace plonx {

class Button;

/// Plays a recorded video inside the game, over everything, with its sound; play, pause and close.
class VideoPreview final : public Component {
public:
    Ref<UiImage> _picture;
    Ref<Button> _playBtn;
    Ref<Button> _pauseBtn;
    Ref<Button> _closeBtn;
    /// "0:03 / 0:05".
    Ref<UiText> _timeText;

    /// Opens the video and plays it from the start. False, with the panel hidden, when it cannot be played.
    bool Show(const std::filesystem::path& path);
    void Play();
    void Pause();
    void Close();

    /// Null before the first video.
    const engine::VideoPlayer* Player() const { return _player.get(); }

    /// Minutes and seconds, as the panel shows them.
    static std::string Clock(double seconds);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowState();

    bool _isSetUp = false;
    std::unique_ptr<engine::VideoPlayer> _player;
};

}  // namespace plonx
