/*
 * On a click, hides the time panel and then fires the record signal, so its listeners find the
 * panel already hidden. Both references may be empty: without a panel the signal is still sent.
 */
#include "game/hud/time/record_button.h"

#include "game/common/signals.h"
#include "game/common/the.h"
#include "game/hud/time/time_scale_panel.h"
#include "game/input_ui/buttons/button.h"

namespace plonx {

void RecordButton::Start() {
    if (_button) {
        _button->Clicked.Subscribe(this, &RecordButton::OnClicked);
    }
}

void RecordButton::OnClicked() {
    if (_panel) {
        _panel->SetVisible(false);
    }
    The::SignalBus().Fire<UiSignals::OnRecordButtonClick>();
}

}  // namespace plonx
