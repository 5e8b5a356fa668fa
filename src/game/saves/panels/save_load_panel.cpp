/*
 * Shows and hides a window by switching its node, and wires its two buttons to the panels that
 * they open. Neither task waits for anything.
 */
#include "game/saves/panels/save_load_panel.h"

#include "engine/ui/controls/ui_button.h"
#include "game/saves/panels/load_panel.h"
#include "game/saves/panels/save_panel.h"
#include "game/services/debug/app_global_settings.h"

namespace plonx {

Task<> SaveLoadPanel::ShowAsync(ShowParamsPtr /*showParams*/) {
    GetNode().SetActive(true);
    co_return;
}

Task<> SaveLoadPanel::HideAsync() {
    GetNode().SetActive(false);
    co_return;
}

void SaveLoadPanel::Construct(Container& /*container*/) {
    if (!AppGlobalSettings::HasDebug()) {
        GetNode().Destroy();
    }
}

void SaveLoadPanel::Awake() {
    // The lambda reads the panel's reference at the click, so only the button has to be set when
    // this runs.
    saveButton->OnClick.Subscribe(this, [this] { savePanel->ChangeIsEnabledState(true); });
    loadButton->OnClick.Subscribe(this, [this] { loadPanel->ChangeIsEnabledState(true); });
}

}  // namespace plonx
