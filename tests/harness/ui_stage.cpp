/*
 * Builds a scene of camera, location input and window host, then lets the caller add widgets under
 * that host.
 */
#include "harness/ui_stage.h"

#include "authored/scenes/application_scene.h"
#include "authored/scenes/location_input.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer/raycast.h"
#include "game/app/installers/windows_controller_installer.h"

namespace plonx {

void UiStage::Open(const Builder& build) {
    Scenes::RegisterPersistent(BuildApplicationScene);
    _scene = Scenes::Create("Stage", [&](Scene& scene) {
        Node& camera = scene.AddRoot("Camera");
        scene.Services().BindInstance(camera.AddComponent<Camera>());
        camera.AddComponent<WorldRaycaster>();
        // Bound by its interface, so code that resolves ISelectionOutlines writes to the fixture's
        // recorder.
        scene.Services().BindInstance(_outlines).As<ISelectionOutlines>();
        BuildLocationInput(scene);

        const UiBuilder host = widgets::WindowHost(scene.AddRoot("Screen"));
        WindowsControllerInstaller{host.Get<OnSceneWindowsController>()}.Install(scene.Services());
        _host = host;
        if (build) {
            build(host);
        }
    });
    // These frames let the new scene start before the test touches it.
    _player.RunFrames(2);
}

}  // namespace plonx
