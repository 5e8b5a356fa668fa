/*
 * Provides the physical side of a location: the node tree that scenery is placed in, the camera
 * with its panning, zooming and shaking, the ambient sound and the weather. AddLocationBuilder is
 * called on its own and earlier, because the object services need the builder, while
 * BuildLocationStage installs the rest. The camera it binds is resolved later by the weapons code.
 */
#include "authored/scenes/location_stage.h"

#include "authored/locations/scenery.h"
#include "authored/locations/weather.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer/raycast.h"
#include "game/app/installers/location_installers.h"
#include "game/app/installers/project_settings_installer.h"
#include "game/locations/building/location_on_scene_builder_service.h"
#include "game/locations/camera/camera_movement.h"
#include "game/locations/camera/camera_shake_service.h"
#include "game/locations/camera/camera_zoom.h"

namespace plonx {

namespace {

constexpr float CameraDepth = -10;
// Used both as the zoom limit and in the panning speed, so the two stay in step when it changes.
constexpr float FarthestZoom = 15;

constexpr CameraShake ExplosiveShake{
    .Position = {.Duration = 0.55f, .Strength = 0.14f, .Vibrato = 28, .Randomness = 90},
    .Rotation = {.Duration = 0.45f, .Strength = 1, .Vibrato = 20, .Randomness = 30},
    .MaxExplosionPower = 14,
};

/// The speed at which the world stays under a panning finger, as long as the game keeps its frame rate.
float FingerTrackingSpeed() {
    // At the farthest zoom the view is 2 * 15 = 30 world units high, so one pixel covers 30 /
    // height units; multiplying by the frame rate turns that into a speed. For a screen 1080
    // pixels high at 60 frames per second it gives 30 * 60 / 1080, about 1.67. The height is read
    // when the scene is built, so a later change of screen size does not alter the speed.
    return 2 * FarthestZoom * ProjectSettingsInstaller::TargetFrameRate / Screen::Size().y;
}

// The camera is a child of the mount, which carries the depth offset and the movement and zoom
// components. The raycaster has to be on the camera's own node, as the location's input relies on
// finding it there.
void AddCamera(Scene& scene) {
    Node& mount = scene.AddRoot("CameraMount");
    mount.SetZ(CameraDepth);
    auto& camera = mount.AddChild("Camera").AddComponent<Camera>();
    camera.GetNode().AddComponent<WorldRaycaster>();

    auto& movement = mount.AddComponent<CameraMovement>();
    movement.targetCamera = camera;
    movement._speed = FingerTrackingSpeed();

    auto& zoom = mount.AddComponent<CameraZoom>();
    // Zoom is linked to movement, so the movement component must exist first.
    zoom._cameraMovement = movement;
    zoom._zoomSpeed = 0.006f;
    zoom.MinZoomBorders = 0.7f;
    zoom.MaxZoomValue = FarthestZoom;

    // The shake settings are copied into a shared object, so the constant above stays as it is
    // whatever is done with the copy.
    SceneCameraInstaller{camera, movement, std::make_shared<CameraShakeData>(ExplosiveShake), zoom}.Install(
        scene.Services());
}

// The source is set to loop but gets no clip here; it is bound so that other code can reach it.
void AddAmbience(Scene& scene) {
    auto& ambience = scene.AddRoot("Ambience").AddComponent<AudioSource>();
    ambience.SetLoop(true);
    AudioSourceInstaller{ambience}.Install(scene.Services());
}

}  // namespace

// Background and environment get separate parents under Location, so the contents of one can be
// replaced without touching the other.
LocationOnSceneBuilderService& AddLocationBuilder(Scene& scene) {
    Node& location = scene.AddRoot("Location");
    auto& builder = location.AddComponent<LocationOnSceneBuilderService>();
    builder.BackgroundParent = location.AddChild("Background");
    builder.EnvironmentParent = location.AddChild("Environment");
    builder.SceneViewDataLibrary = SceneViewLibrary();
    return builder;
}

void BuildLocationStage(Scene& scene) {
    AddCamera(scene);
    AddAmbience(scene);
    BuildLocationWeather(scene);
}

}  // namespace plonx
