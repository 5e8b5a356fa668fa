#include "authored/scenes/location_scene.h"

#include "game/app/installers/time_management_services_installer.h"

namespace plonx {

void BuildLocationScene(Scene& scene) {
    Container& services = scene.Services();

    TimeManagementServicesInstaller{scene.AddRoot("Time").AddComponent<TimeScaleService>()}.Install(services);
}

}  // namespace plonx
