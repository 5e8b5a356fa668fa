/*
 * Shows what the rewind service is doing and passes button presses on to it. The labels for
 * tracking and rewinding change when the service reports a new status, while the line about the
 * history is built anew in each Update. The panel keeps no state of its own beyond the reference
 * to the service, which Construct must set before the handlers can use it.
 */
#include "game/saves/rewind/rewind_debug_panel.h"

#include <algorithm>

#include "engine/injection/container.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/saves/rewind/rewind_service.h"

namespace plonx {

void RewindDebugPanel::StartTrackingData() {
    if (_rewindService->IsTrackingData()) {
        _rewindService->StopTrackingData();
    } else {
        // The service ignores this while a rewind runs, and as no event is fired then, the labels
        // stay as they are.
        _rewindService->StartTrackingData();
    }
}

void RewindDebugPanel::StartRewind() {
    _rewindService->ToggleRewinding();
}

void RewindDebugPanel::ApplyLastData() {
    // The newest entry is applied as a copy and stays in the history; with an empty history
    // nothing happens.
    _rewindService->RewindLastData();
}

void RewindDebugPanel::Construct(Container& container) {
    _rewindService = container.Resolve<RewindService>();
    _rewindService->OnTrackingStatusUpdated.Subscribe(this, &RewindDebugPanel::OnTrackingStatusUpdated);
    _rewindService->OnRewindingStatusUpdated.Subscribe(this, &RewindDebugPanel::OnRewindingStatusUpdated);
    // The events tell only of changes, so both pairs of labels are first filled from the current
    // state.
    OnTrackingStatusUpdated(_rewindService->IsTrackingData());
    OnRewindingStatusUpdated(_rewindService->IsRewindingData());
}

void RewindDebugPanel::Awake() {
    startRecordingButton->OnClick.Subscribe(this, &RewindDebugPanel::StartTrackingData);
    rewindButton->OnClick.Subscribe(this, &RewindDebugPanel::StartRewind);
    applyLastDataButton->OnClick.Subscribe(this, &RewindDebugPanel::ApplyLastData);
}

void RewindDebugPanel::Update() {
    const std::deque<RewindData>& history = _rewindService->TrackedDataList;
    const auto longTerm = std::ranges::count(history, true, &RewindData::IsLongTermData);
    // An empty history has no back() to read, so its time is left blank.
    const std::string newest = history.empty() ? "" : history.back().DateTime.Format("%X");
    rewindDataStatusText->SetText(
        fmt::format("short {0} \n long {1} \n {2}", std::ssize(history) - longTerm, longTerm, newest));
}

void RewindDebugPanel::OnTrackingStatusUpdated(bool status) {
    recordingStatusText->SetText(status ? "Tracking" : "Not Tracking");
    // The button names what a press will do, so its text is the opposite of the status.
    recordingButtonText->SetText(status ? "Stop Tracking" : "Start Tracking");
}

void RewindDebugPanel::OnRewindingStatusUpdated(bool status) {
    rewindingStatusText->SetText(status ? "Rewinding" : "Not Rewinding");
    rewindButtonText->SetText(status ? "Stop Rewinding" : "Start Rewinding");
}

}  // namespace plonx
