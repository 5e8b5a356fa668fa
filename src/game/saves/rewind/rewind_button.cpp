/*
 * Passes presses to the rewind service and shows the service's state. The look changes only
 * through the status handler, not on the press itself, so a start that the service turns down
 * leaves the button unlit.
 */
#include "game/saves/rewind/rewind_button.h"

#include "engine/injection/container.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/saves/rewind/rewind_service.h"

namespace plonx {

void RewindButton::StartRewind() {
    _rewindService->ToggleRewinding();
}

void RewindButton::Construct(Container& container) {
    _rewindService = container.Resolve<RewindService>();
    _rewindService->OnRewindingStatusUpdated.Subscribe(this, &RewindButton::OnRewindingStatusUpdated);
    // Shows the state that holds now, before any change is reported.
    OnRewindingStatusUpdated(_rewindService->IsRewindingData());
}

void RewindButton::Awake() {
    rewindButton->OnClick.Subscribe(this, &RewindButton::StartRewind);
}

void RewindButton::OnRewindingStatusUpdated(bool status) {
    rewindButtonActiveBg->SetEnabled(status);
    rewindButton->SetSelected(status);
}

}  // namespace plonx
