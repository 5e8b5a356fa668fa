#include "game/locations/environment/location_environment.h"

#include "engine/render/renderers/shape_renderer.h"

namespace plonx {

void EnvironmentLocationPart::UpdateMaterials(std::shared_ptr<const ShapeProfile> spriteShape) {
    GetNode().RequireComponent<ShapeRenderer>().Profile = std::move(spriteShape);
}

}  // namespace plonx
