/*
 * Swaps the shape profile that draws a piece of ground, and passes a level's id to the scenario
 * progress below its root.
 */
#include "game/locations/environment/location_environment.h"

#include "engine/render/renderers/shape_renderer.h"
#include "game/locations/data/location_data.h"
#include "game/scenarios/progress/base_scenario_progress.h"

namespace plonx {

void EnvironmentLocationPart::UpdateMaterials(std::shared_ptr<const ShapeProfile> spriteShape) {
    GetNode().RequireComponent<ShapeRenderer>().Profile = std::move(spriteShape);
}

void LocationUfoModEnvironment::Initialize(const LocationData& locationData) {
    // Inactive children are searched too. A level without a progress is left as it is.
    if (auto* progress = GetNode().GetComponentInChildren<BaseScenarioProgress>(Inactive::Include)) {
        progress->InitializeData(locationData.LocationId);
    }
}

}  // namespace plonx
