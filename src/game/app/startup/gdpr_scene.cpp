#include "game/app/startup/gdpr_scene.h"

#include "game/app/scenes/custom_scene_manager.h"
#include "game/common/the.h"
#include "game/input_ui/input/input_manager.h"
#include "game/locations/data/location_data_library.h"
#include "game/services/consent/gdpr_popup.h"

namespace plonx {

void GdprScene::Awake() {
    Window::Awake();
    gdprPopup->OnClosed.Subscribe(this, &GdprScene::OnGdprPopupClosed);
}

Task<> GdprScene::OnGdprPopupClosed() {
    if (_loadingCover) {
        _loadingCover->SetActive(true);
    }
    // For a player who has accepted before, the popup closes while the swap to this scene is still under way. The end
    // of that swap would take the loading screen away from the next one.
    co_await Until([] { return The::InputManager().IsEnabled(); });

    const auto location = _locationDataLibrary->DefaultStartLocation();
    if (!location) {
        Log::Error("No location is marked to load by default, so the main menu opens");
        The::CustomSceneManager().ShowMainMenu();
        co_return;
    }
    The::CustomSceneManager().LoadLocationScene({.LocationData = location});
}

}  // namespace plonx
