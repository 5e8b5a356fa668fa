/*
 * Plays one video at a time in a panel. `Show` opens the file, puts the player's picture on the
 * image and starts playback; `Update` then advances the player and refreshes the buttons and the
 * time. The player is made on the first `Show` and reused for later videos.
 */
#include "game/services/recording/video_preview.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/render/textures/sprite.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/input_ui/buttons/button.h"

namespace plonx {

void VideoPreview::Start() {
    if (_isSetUp) {
        return;
    }
    _isSetUp = true;
    if (_playBtn) {
        _playBtn->Clicked.Subscribe(this, &VideoPreview::Play);
    }
    if (_pauseBtn) {
        _pauseBtn->Clicked.Subscribe(this, &VideoPreview::Pause);
    }
    if (_closeBtn) {
        _closeBtn->Clicked.Subscribe(this, &VideoPreview::Close);
    }
}

bool VideoPreview::Show(const std::filesystem::path& path) {
    // The panel may still be inactive and its own `Start` not yet run, so the buttons are wired
    // here; `_isSetUp` keeps the later call from wiring them again.
    Start();
    if (!_player) {
        _player = engine::MakeVideoPlayer();
    }
    if (!_player->Open(path)) {
        Close();
        return false;
    }
    if (_picture) {
        _picture->Sprite = Sprite::FromTexture(_player->Picture());
        _picture->PreserveAspect = true;
    }
    GetNode().SetActive(true);
    Play();
    return true;
}

void VideoPreview::Play() {
    if (_player) {
        _player->Play();
    }
    ShowState();
}

void VideoPreview::Pause() {
    if (_player) {
        _player->Pause();
    }
    ShowState();
}

void VideoPreview::Close() {
    if (_player) {
        _player->Close();
    }
    if (_picture) {
        _picture->Sprite = nullptr;
    }
    GetNode().SetActive(false);
}

void VideoPreview::OnDestroy() {
    if (_player) {
        _player->Close();
    }
}

void VideoPreview::Update() {
    if (!_player || !_player->IsOpen()) {
        return;
    }
    // Taken before the advance, so the step on which the video ends still refreshes the panel and
    // brings back the play button.
    const bool wasPlaying = _player->IsPlaying();
    // The video keeps its own pace whatever the game's time does.
    _player->Advance(Time::UnscaledDelta());
    if (wasPlaying) {
        ShowState();
    }
}

void VideoPreview::ShowState() {
    const bool playing = _player && _player->IsPlaying();
    if (_playBtn) {
        _playBtn->GetNode().SetActive(!playing);
    }
    if (_pauseBtn) {
        _pauseBtn->GetNode().SetActive(playing);
    }
    if (_timeText && _player) {
        _timeText->SetText(fmt::format("{} / {}", Clock(_player->Position()), Clock(_player->Duration())));
    }
}

std::string VideoPreview::Clock(double seconds) {
    // The small addition keeps a value such as 2.9999999 from showing as 0:02, and negative times
    // become 0:00. For example, 65.4 gives 1:05.
    const auto whole = static_cast<long long>(std::floor(std::max(seconds, 0.0) + 1e-6));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace plonx
