#include "authored/scenes/location_scene.h"

#include "authored/scenes/location_input.h"
#include "authored/screens/kit/widget_kit.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer/raycast.h"
#include "game/app/installers/time_management_services_installer.h"
#include "game/app/installers/windows_controller_installer.h"

namespace plonx {

void BuildLocationScene(Scene& scene) {
    Container& services = scene.Services();

    Node& camera = scene.AddRoot("Camera");
    camera.AddComponent<WorldRaycaster>();
    services.BindInstance(camera.AddComponent<Camera>());
    BuildLocationInput(scene);

    const UiBuilder windows = widgets::WindowHost(scene.AddRoot("Windows"));
    WindowsControllerInstaller{windows.Get<OnSceneWindowsController>()}.Install(services);

    TimeManagementServicesInstaller{scene.AddRoot("Time").AddComponent<TimeScaleService>()}.Install(services);
}

}  // namespace plonx
