/*
 * Fills a container with the services that create, track, save and destroy the objects of a scene.
 * Most bindings are made in every case, while three optional parts each hang on a pointer of the
 * installer. The objects behind those pointers exist already and are handed over as instances; the
 * rest are bound by type and left for the container to make.
 */
#include "game/app/installers/objects_lifecycle_services_installer.h"

#include "engine/injection/container.h"
#include "engine/scene/node_pool.h"
#include "game/content/explosions/explosion_service.h"
#include "game/locations/building/location_on_scene_builder_service.h"
#include "game/locations/presets/location_presets_spawner.h"
#include "game/locations/weather/environment_weather_service.h"
#include "game/objects/catalogue/objects_data_libraries.h"
#include "game/objects/colors/override_object_color_service.h"
#include "game/objects/layers/object_layers_service.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/physics/overlap_solver_service.h"
#include "game/objects/spawning/component_factory.h"
#include "game/objects/spawning/objects_factory.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/objects/teams/team_service.h"
#include "game/saves/applying/object_initializer.h"
#include "game/saves/applying/object_reconstructor.h"
#include "game/saves/rewind/rewind_service.h"
#include "game/saves/service/auto_save_service.h"
#include "game/saves/service/save_service.h"
#include "game/scenarios/bonus/bonus_object_collection_service.h"
#include "game/scenarios/conditions/trackable_conditions.h"

namespace plonx {

void ObjectsLifecycleServicesInstaller::Install(Container& container) const {
    // The pool, the two factories and the colour override are the only bindings here that are not
    // marked Eager.
    container.Bind<NodePool>();
    container.Bind<ComponentFactory>();
    container.Bind<ObjectsFactory>();
    container.Bind<OverrideObjectColorService>();

    container.Bind<ObjectDestructionService>().Eager();
    container.Bind<ObjectTracker>().Eager();
    container.Bind<ObjectsSpawner>().Eager();
    // One pointer decides four bindings. Without a builder this installer binds neither
    // SaveService nor ILocationSaveLoader, so code that also runs in such a scene must not count
    // on resolving them.
    if (_locationBuilder) {
        container.BindInstance(*_locationBuilder).Eager();
        container.Bind<LocationPresetsSpawner>().Eager();
        container.Bind<SaveService>().As<ILocationSaveLoader>().Eager();
        container.Bind<AutoSaveService>().Eager();
    }
    container.Bind<ObjectReconstructor>().Eager();
    container.Bind<ObjectInitializer>().Eager();
    // Tested apart from the builder: with a builder set and this pointer null, the scene has saves
    // and autosaves but no rewind.
    if (rewindService) {
        container.BindInstance(*rewindService).Eager();
    }
    container.Bind<ObjectLayersService>().As<IObjectLayersService>().Eager();
    container.Bind<TeamService>().Eager();
    // Inside the struct this name means the pointer member, which hides the class of the same
    // name. To name the type here, write plonx::ExplosionService, as the header does.
    if (ExplosionService) {
        container.BindInstance(*ExplosionService).As<IExplosionService>().Eager();
    }
    container.Bind<EnvironmentWeatherService>().Eager();
    container.Bind<OverlapSolverService>().Eager();
    container.Bind<BonusObjectCollectionService>().Eager();
    container.Bind<WinLoseConditionsTrackingService>().Eager();
    container.Bind<ConditionCreator>().Eager();
}

}  // namespace plonx
