#pragma once

#include "game/common/prelude.h"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace plonx {

class RewindService;

/// For developers: shows the state of the rewind and the size of its history, and drives it by hand.
class RewindDebugPanel final : public Component {
public:
    Ref<UiText> recordingStatusText;
    Ref<UiText> rewindingStatusText;
    Ref<UiText> rewindDataStatusText;
    Ref<UiText> recordingButtonText;
    Ref<UiText> rewindButtonText;
    Ref<UiButton> startRecordingButton;
    Ref<UiButton> rewindButton;
    Ref<UiButton> applyLastDataButton;

    /// These two also stop what is running.
    void StartTrackingData();
    void StartRewind();
    void ApplyLastData();

private:
    void Construct(Container& container) override;
    void Awake() override;
    void Update() override;

    void OnTrackingStatusUpdated(bool status);
    void OnRewindingStatusUpdated(bool status);

    Ref<RewindService> _rewindService;
};

}  // namespace plonx
