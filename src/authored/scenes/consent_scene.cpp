/*
 * Sets up the consent window in its own scene: a window host is made and its controller installed,
 * then the window component is given its popup, the location library and a loading cover. The
 * cover is the same one that the loading scenes use, kept here under the window's control.
 */
#include "authored/scenes/consent_scene.h"

#include "authored/locations/location_library.h"
#include "authored/scenes/loading_scene.h"
#include "authored/screens/consent_screen.h"
#include "authored/screens/kit/widget_kit.h"
#include "game/app/installers/windows_controller_installer.h"
#include "game/app/startup/gdpr_scene.h"
#include "game/services/consent/gdpr_popup.h"

namespace plonx {

void BuildConsentScene(Scene& scene) {
    const UiBuilder windows = widgets::WindowHost(scene.AddRoot("Windows"));
    WindowsControllerInstaller{windows.Get<OnSceneWindowsController>()}.Install(scene.Services());

    auto& window = widgets::AddWindow<GdprScene>(windows, "Consent").Get<GdprScene>();
    window.gdprPopup = BuildConsentScreen(window.GetNode());
    window._locationDataLibrary = LocationLibrary();
    window._loadingCover = BuildLoadingCover(scene);
    // BuildLoadingCover returns the cover active, so without this it would hide the consent popup
    // from the start.
    window._loadingCover->SetActive(false);
}

}  // namespace plonx
