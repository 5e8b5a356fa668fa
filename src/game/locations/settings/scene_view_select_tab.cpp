/*
 * Connects the picker's buttons to the location builder. A press marks the pressed button,
 * remembers its view and applies it at once by its id; saving applies the remembered view again.
 */
#include "game/locations/settings/scene_view_select_tab.h"

#include "engine/injection/container.h"
#include "game/common/the.h"
#include "game/input_ui/menus/window_type.h"
#include "game/locations/building/location_on_scene_builder_service.h"
#include "game/locations/settings/parallax_button.h"

namespace plonx {

void SceneViewSelectTab::Construct(Container& container) {
    _locationBuilder = container.Resolve<LocationOnSceneBuilderService>();
}

void SceneViewSelectTab::Awake() {
    // The builder's list is empty until this call, so it has to come before the loop that
    // subscribes.
    _buttonBuilder->Initialize(*_sceneViewDataLibrary);
    for (const auto& button : _buttonBuilder->ParallaxButtons()) {
        button->ParallaxButtonClicked.Subscribe(this, &SceneViewSelectTab::Pick);
    }
}

void SceneViewSelectTab::Pick(ParallaxButton& picked, const std::shared_ptr<SceneViewData>& view) {
    for (const auto& button : _buttonBuilder->ParallaxButtons()) {
        // Compares by identity, so the pressed button is marked and the others lose their mark in
        // the same pass.
        button->SetSelected(button == &picked);
    }
    _currentSceneViewData = view;
    SetSceneView();
}

void SceneViewSelectTab::SetSceneView() {
    if (_currentSceneViewData) {
        _locationBuilder->SetSceneView(_currentSceneViewData->Id);
    }
}

void SceneViewSelectTab::OnButtonExitClick() {
    The::SceneSwitcher().ExitToMainMenu(WindowType::None);
}

}  // namespace plonx
