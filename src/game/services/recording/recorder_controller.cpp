/*
 * Runs the recording interface on top of the engine's screen recorder. A press on the record
 * button picks a file name and arms a short countdown, which `Update` runs down before it
 * configures the recorder and starts it. Stopping stores the returned path in `_recordedFilePath`,
 * and the result panel, the preview and the share all work from that path, where empty means that
 * there is no video. The scene references are tested before use, so a layout may leave out panels
 * or buttons.
 */
#include "game/services/recording/recorder_controller.h"

#include <algorithm>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/platform/platform.h"
#include "engine/platform/screen_recorder.h"
#include "engine/render/screen.h"
#include "engine/storage/date_time.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/common/signals.h"
#include "game/common/the.h"
#include "game/input_ui/buttons/button.h"
#include "game/services/analytics/vmr/vmr_analytics_manager.h"
#include "game/services/analytics/vmr/vmr_events_helper.h"
#include "game/services/recording/video_preview.h"

namespace plonx {

void AlertPanel::Start() {
    if (_closeBtn) {
        _closeBtn->Clicked.Subscribe(this, &AlertPanel::Hide);
    }
}

void AlertPanel::ShowAlert(const std::string& message) {
    if (messageText) {
        messageText->SetText(message);
    }
    GetNode().SetActive(true);
}

void AlertPanel::Hide() {
    GetNode().SetActive(false);
}

// Resolved anew on each call, so a recorder assigned to `Recorder` takes effect from the next use.
engine::ScreenRecorder& RecorderController::TheRecorder() const {
    return Recorder != nullptr ? *Recorder : engine::ScreenRecorder::Shared();
}

void RecorderController::Start() {
    // Keeps a second call from subscribing the handlers twice. `OnDestroy` reads the same flag to
    // know whether there is a bus subscription to remove.
    if (_isSetUp) {
        return;
    }
    _isSetUp = true;
    if (alertPanel) {
        alertPanel->GetNode().SetActive(false);
    }
    if (_afterVideoCompletePanel) {
        _afterVideoCompletePanel->SetActive(false);
    }
    if (_toast) {
        _toast->SetActive(false);
    }
    if (_preview) {
        _preview->GetNode().SetActive(false);
    }
    SetUp();
    The::SignalBus().Subscribe<UiSignals::OnRecordButtonClick>(this, &RecorderController::OnRecorderButtonCLicked);
    if (_stopRecordingBtn) {
        _stopRecordingBtn->Clicked.Subscribe(this, &RecorderController::StopRecording);
    }
    if (_previewBtn) {
        _previewBtn->Clicked.Subscribe(this, &RecorderController::PreviewVideo);
    }
    if (_shareBtn) {
        _shareBtn->Clicked.Subscribe(this, &RecorderController::ShareVideo);
    }
    if (_closeBtn) {
        _closeBtn->Clicked.Subscribe(this, &RecorderController::HideAfterVideoCompletePanel);
    }
    SetIsRecordingState(false);
}

void RecorderController::OnDestroy() {
    // The bus outlives the location: a press in the next one must not reach this controller.
    if (_isSetUp && The::IsReady()) {
        The::SignalBus().Unsubscribe<UiSignals::OnRecordButtonClick>(this,
                                                                     &RecorderController::OnRecorderButtonCLicked);
    }
    // Goes straight to the recorder, not through `StopRecording` of this class, so leaving a
    // location mid-recording sends no analytics event and opens no result panel.
    if (TheRecorder().IsRecording()) {
        TheRecorder().StopRecording();
    }
}

void RecorderController::SetUp() {
    engine::ScreenRecorder& recorder = TheRecorder();
    recorder.SetStoredFolderName(_folderName);
    recorder.SetBitRate(CalculateBitrate());
    recorder.SetFrameRate(_fps);
    recorder.SetVideoEncoder(_videoEncoder);
    recorder.SetVideoSize(Vec2Int{Screen::Width(), Screen::Height()});
    recorder.SetAudioCapability(_isAudioRecording);
}

// Reads the same screen size that `SetUp` passes as the video size; the two must stay in step, or
// the bit rate is worked out for another picture.
std::int64_t RecorderController::CalculateBitrate() const {
    const Vec2Int size = Vec2Int{Screen::Width(), Screen::Height()};
    return RecordingBitRate(size.x, size.y, _fps, _videoDynamicQuality, _codecMult);
}

// The start and stop buttons are opposites: while one is shown the other is hidden.
void RecorderController::SetIsRecordingState(bool recording) {
    if (StartRerordingBtn) {
        StartRerordingBtn->GetNode().SetActive(!recording);
    }
    if (_stopRecordingBtn) {
        _stopRecordingBtn->GetNode().SetActive(recording);
    }
}

// The name is fixed at the press, not when the countdown ends, so it carries the time at which the
// player asked. Each press adds a countdown of its own.
void RecorderController::OnRecorderButtonCLicked() {
    SetFileName();
    _pendingStarts.push_back(StartDelay);
}

void RecorderController::Update() {
    // Subtracts only while time is left, so the toast is hidden once, on the frame that crosses
    // zero: 0.02 s left and a 0.03 s frame give -0.01, and the next frame stops at the first test.
    // Unscaled time lets it vanish even while the game is paused.
    if (_toastLeft > 0 && (_toastLeft -= Time::UnscaledDelta()) <= 0 && _toast) {
        _toast->SetActive(false);
    }
    if (_pendingStarts.empty()) {
        return;
    }
    // Scaled time, unlike the toast's, so a paused game holds back the armed starts. With frames
    // of 0.06 s, 0.15 goes to 0.09, 0.03 and -0.03, and the recording starts on the third.
    const float step = Time::Delta();
    for (float& left : _pendingStarts) {
        left -= step;
    }
    // Due entries are counted and then erased before anything starts, so the loop below runs on a
    // plain number and never walks the list while starting a recording.
    const auto due = std::ranges::count_if(_pendingStarts, [](float left) { return left <= 0; });
    std::erase_if(_pendingStarts, [](float left) { return left <= 0; });
    for (std::ptrdiff_t i = 0; i < due; ++i) {
        // The screen may have changed size since the last recording.
        SetUp();
        if (TheRecorder().StartRecording()) {
            // The last recording's result would cover the button that stops this one.
            HideAfterVideoCompletePanel();
            SetIsRecordingState(true);
        } else {
            Log::Error("The recording could not start");
            // Without this the dialog would find the previous video's path and report the failed
            // start as a saved recording.
            _recordedFilePath.clear();
            ShowAndroidVideoCompletatoonDialog();
        }
    }
}

void RecorderController::LateUpdate() {
    TheRecorder().OfferFrame();
}

void RecorderController::StopRecording() {
    VmrAnalyticsManager::FirstVideoRecorded();
    // Stored before the dialog opens, because the dialog decides between success and error from
    // this path.
    _recordedFilePath = TheRecorder().StopRecording();
    ShowAndroidVideoCompletatoonDialog();
    SetIsRecordingState(false);
}

void RecorderController::ShowAndroidVideoCompletatoonDialog() {
    if (_afterVideoCompletePanel) {
        _afterVideoCompletePanel->SetActive(true);
    }
    // With an error code `exists` returns false instead of throwing, so a path that cannot be
    // checked is treated as not saved: both buttons are disabled and the error text is shown.
    std::error_code error;
    const bool saved = !_recordedFilePath.empty() && std::filesystem::exists(_recordedFilePath, error);
    if (_previewBtn) {
        _previewBtn->SetDisable(!saved);
    }
    if (_shareBtn) {
        _shareBtn->SetDisable(!saved);
    }
    if (_savedPathText) {
        _savedPathText->SetText(saved ? SavedText + _recordedFilePath.string() : std::string(ErrorText));
    }
}

void RecorderController::PreviewVideo() {
    if (_recordedFilePath.empty() || !_preview) {
        return;
    }
    if (!_preview->Show(_recordedFilePath)) {
        Log::Error("The video {} cannot be previewed", _recordedFilePath.string());
    }
}

void RecorderController::ShareVideo() {
    VMREventsHelper::SendFirstVideoShared();
    if (_recordedFilePath.empty()) {
        return;
    }
    Platform::SetClipboard(fmt::format("{}\nfile://{}", ShareText, _recordedFilePath.string()));
    switch (Platform::ShowInFileManager(_recordedFilePath)) {
        case FileShown::InFileManager:
            ShowToast("Copied to the clipboard, and shown in the file manager");
            break;
        case FileShown::FolderOpened:
            ShowToast("Copied to the clipboard, and its folder opened");
            break;
        case FileShown::No:
            ShowToast("Copied to the clipboard");
            break;
    }
}

void RecorderController::ShowToast(const std::string& text) {
    if (_toastText) {
        _toastText->SetText(text);
    }
    if (_toast) {
        _toast->SetActive(true);
    }
    // A toast shown while another is up replaces its text and starts the full three seconds again.
    _toastLeft = ToastSeconds;
}

void RecorderController::HideAfterVideoCompletePanel() {
    if (_afterVideoCompletePanel) {
        _afterVideoCompletePanel->SetActive(false);
    }
}

void RecorderUI::OnEnable() {
    // A running recording is left alone, so showing the interface again does not hide its stop
    // button.
    if (_controller && !_controller->IsRecording()) {
        _controller->SetIsRecordingState(false);
    }
}

bool RecorderController::IsRecording() const {
    return TheRecorder().IsRecording();
}

// `std::tm` counts months from 0 and years from 1900, hence the two corrections. A month of 2, day
// 5, year 124 and the time 14:07:09 give `Record_03_05_202414_07_09`.
std::string RecorderController::VideoName(const std::tm& local) {
    return fmt::format("Record_{:02}_{:02}_{:04}{:02}_{:02}_{:02}", local.tm_mon + 1, local.tm_mday,
                       local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
}

std::string RecorderController::FreeVideoName(const std::string& name, const std::filesystem::path& folder) {
    std::unordered_set<std::string> taken;
    std::error_code error;
    // A folder that cannot be opened, such as one not made yet, yields no entries, and the name
    // comes back unchanged.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        taken.insert(entry.path().stem().string());
    }
    std::string free = name;
    // Numbering starts at 2, as the bare name counts as the first. With `a.mp4` and `a_2.txt` in
    // the folder, `a` becomes `a_3`.
    for (int number = 2; taken.contains(free); ++number) {
        free = fmt::format("{}_{}", name, number);
    }
    return free;
}

void RecorderController::SetFileName() {
    const CalendarTime now = DateTime::Now().Calendar();
    std::tm local{};
    // Shifts the calendar values to the offsets of `std::tm`, which `VideoName` undoes. The fields
    // that it does not read stay zero.
    local.tm_year = now.Year - 1900;
    local.tm_mon = now.Month - 1;
    local.tm_mday = now.Day;
    local.tm_hour = now.Hour;
    local.tm_min = now.Minute;
    local.tm_sec = now.Second;
    engine::ScreenRecorder& recorder = TheRecorder();
    // The folder does not depend on the name.
    recorder.SetVideoName(FreeVideoName(VideoName(local), recorder.VideoPath().parent_path()));
}

}  // namespace plonx
