/*
 * Registers what a location needs for its camera, weather, light and ambient sound. Most
 * installers only bind, but the one for weather also resolves its factory and runs it during
 * installation, which makes the order of the installers matter.
 */
#include "game/app/installers/location_installers.h"

#include "engine/audio/audio_source.h"
#include "engine/injection/container.h"
#include "engine/render/camera.h"
#include "game/locations/camera/camera_movement.h"
#include "game/locations/camera/camera_shake_service.h"
#include "game/locations/camera/camera_zoom.h"
#include "game/locations/environment/environment_location_light_service.h"
#include "game/locations/weather/environment_conditions_builder.h"
#include "game/locations/weather/environment_conditions_factory.h"
#include "game/saves/service/screenshot_service.h"

namespace plonx {

void SceneCameraInstaller::Install(Container& container) const {
    container.BindInstance(Camera).Eager();
    // Bound under the follow interface, so that code which makes the camera follow something can
    // depend on that alone.
    container.BindInstance(CameraMovement).As<ICameraFollowController>();
    container.BindInstance(CameraZoom);
    // The shake settings are passed along as a constructor argument, while the screenshot service
    // below is bound with none.
    container.Bind<CameraShakeService>(CameraShakeData).Eager();
    container.Bind<ScreenshotService>().Eager();
}

void EnvironmentConditionsInstaller::Install(Container& container) const {
    // Each kind of weather gets its template and its data as a pair, and all of them share one
    // container node.
    container.Bind<EnvironmentConditionsFactory>(EnvironmentConditionsDTO{
        .Container = _container,
        .Wind = {_windPrefab, _windData},
        .Rain = {_rainPrefab, _rainData},
        .Snow = {_snowPrefab, _snowData},
    });
    // Resolving here constructs the factory at once, so everything it depends on must be bound
    // before this installer runs; a later binding would come too late.
    auto& factory = container.Resolve<EnvironmentConditionsFactory>();
    factory.BindWind();
    factory.BindRain();
    factory.BindSnow();
}

void LocationParamsServicesInstaller::Install(Container& container) const {
    container.Bind<EnvironmentConditionsBuilder>();
    container.BindInstance(environmentLocationLightService).Eager();
}

void AudioSourceInstaller::Install(Container& container) const {
    container.BindInstance(_audioSource).Eager();
}

}  // namespace plonx
