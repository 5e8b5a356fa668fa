#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/video_encoder.h"
#include "game/common/prelude.h"

namespace engine {
class ScreenRecorder;
class UiText;
}  // namespace engine

namespace plonx {

class Button;
class VideoPreview;

/// Shows a message about the recorder, and hides itself when closed.
class AlertPanel final : public Component {
public:
    Ref<UiText> messageText;
    Ref<Button> _closeBtn;

    void ShowAlert(const std::string& message);
    void Hide();

private:
    void Start() override;
};

/// Records the screen while the player plays in a location: the record button starts it 0.15 s of game time later,
/// the stop button ends it and the result panel says where the video went.
class RecorderController final : public Component {
public:
    static constexpr const char* SavedText = "Video saved successfully at : ";
    static constexpr const char* ErrorText = "Error occured. Can not record video";
    static constexpr float StartDelay = 0.15f;
    static constexpr const char* ShareText = "Video from PLONX #plonx #wobblewood";
    static constexpr float ToastSeconds = 3;

    VideoEncoderKind _videoEncoder = VideoEncoderKind::H264;
    int _videoDynamicQuality = 4;
    float _codecMult = 0.15f;
    int _fps = 30;
    std::string _folderName = "PLONX";
    bool _isAudioRecording = true;
    Ref<Node> _afterVideoCompletePanel;
    Ref<plonx::AlertPanel> alertPanel;
    Ref<Button> StartRerordingBtn;
    Ref<Button> _stopRecordingBtn;
    Ref<Button> _previewBtn;
    Ref<Button> _shareBtn;
    Ref<Button> _closeBtn;
    Ref<UiText> _savedPathText;
    std::filesystem::path _recordedFilePath;
    /// Says for a while what a share did.
    Ref<Node> _toast;
    Ref<UiText> _toastText;
    /// Plays the video inside the game.
    Ref<VideoPreview> _preview;

    /// The recorder that it drives; the shared one unless a test gives another.
    engine::ScreenRecorder* Recorder = nullptr;

    void SetUp();
    std::int64_t CalculateBitrate() const;
    void SetIsRecordingState(bool recording);
    void OnRecorderButtonCLicked();
    void StopRecording();
    void PreviewVideo();
    void ShareVideo();
    void HideAfterVideoCompletePanel();
    void ShowAndroidVideoCompletatoonDialog();
    void SetFileName();
    bool IsRecording() const;
    /// The result panel's share button, or null.
    Button* ShareButton() const { return _shareBtn.Get(); }

    /// "Record_" with the local date as MM_dd_yyyy and the time as HH_mm_ss, without a separator between them.
    static std::string VideoName(const std::tm& local);
    /// The name, unless a file in the folder has it already, whatever its extension: then the first of "<name>_2",
    /// "<name>_3" and so on that none has, so that a second recording begun in the same second keeps the first.
    static std::string FreeVideoName(const std::string& name, const std::filesystem::path& folder);

private:
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    engine::ScreenRecorder& TheRecorder() const;

    void ShowToast(const std::string& text);

    bool _isSetUp = false;
    float _toastLeft = 0;
    /// The game time left before each armed start.
    std::vector<float> _pendingStarts;
};

/// Puts the recorder's buttons right again whenever the interface that holds them is shown.
class RecorderUI final : public Component {
public:
    Ref<RecorderController> _controller;

private:
    void OnEnable() override;
};

}  // namespace plonx
