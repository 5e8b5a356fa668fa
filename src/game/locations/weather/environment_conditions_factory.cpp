/*
 * Places the node of each kind of weather under a common parent, binds the weather object to the
 * component on that node, and switches it off at once. Nothing blows or falls until other code
 * enables it.
 */
#include "game/locations/weather/environment_conditions_factory.h"

#include "engine/injection/container.h"
#include "engine/physics/effectors/area_effector.h"
#include "game/locations/weather/environment_weather_service.h"
#include "game/locations/weather/precipitation.h"
#include "game/locations/weather/wind.h"

namespace plonx {

// The settings are kept by value, but the container only by reference, so it has to outlive the
// factory.
EnvironmentConditionsFactory::EnvironmentConditionsFactory(EnvironmentConditionsDTO conditions, Container& container)
    : _conditions(std::move(conditions)), _container(container) {}

Node& EnvironmentConditionsFactory::Place(const TemplatePtr& prefab) {
    return _container.Instantiate(prefab, {.Parent = _conditions.Container.Get(), .Position = Vec2(0)});
}

void EnvironmentConditionsFactory::BindWind() {
    const Ref effector = Place(_conditions.Wind.Prefab).RequireComponent<AreaEffector>();
    // Starts the effector at the least force of the wind's range, before the wind is bound to it.
    // The wind's data is read here, so it must not be null.
    effector->ForceMagnitude = static_cast<float>(_conditions.Wind.Data->MinForce);
    _container.Bind<Wind>(effector, _conditions.Wind.Data);
    _container.Resolve<Wind>().Disable();
}

void EnvironmentConditionsFactory::BindRain() {
    _container.Bind<Rain>(Ref(Place(_conditions.Rain.Prefab).RequireComponent<RainVFX>()), _conditions.Rain.Data);
    _container.Resolve<Rain>().Disable();
}

void EnvironmentConditionsFactory::BindSnow() {
    _container.Bind<Snow>(Ref(Place(_conditions.Snow.Prefab).RequireComponent<SnowVFX>()), _conditions.Snow.Data);
    _container.Resolve<Snow>().Disable();
}

}  // namespace plonx
