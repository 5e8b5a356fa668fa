#pragma once

#include <memory>
#include <vector>

#include "game/common/prelude.h"

namespace engine {
class ShapeRenderer;
struct ShapeProfile;
}  // namespace engine

namespace plonx {

class EnvironmentLocationDecals;
class LocationData;

/// A part of a location's scenery, with its extent in world units.
class AbstractLocationPart : public Component {
public:
    float Height = 56.25f;
    float Width = 100;
};

/// Scenery that lies behind the play area.
class BackgroundLocationPart final : public AbstractLocationPart {};

/// One piece of ground, drawn by the shape on its node.
class EnvironmentLocationPart final : public Component {
public:
    void UpdateMaterials(std::shared_ptr<const ShapeProfile> spriteShape);
};

/// The root of a location's ground, grid, liquids and decals.
class LocationEnvironment : public AbstractLocationPart {
public:
    /// A marker for the author; the camera starts where the location's data says.
    Ref<Node> CameraStartPositionTransform;
    Ref<plonx::EnvironmentLocationDecals> EnvironmentLocationDecals;
    std::vector<Ref<EnvironmentLocationPart>> EnvironmentLocationParts;

    /// Called once, just after it has been instantiated.
    virtual void Initialize(const LocationData& /*locationData*/) {}
};

/// The root of a scenario level: hands the level's id to the scenario's progress among its children.
class LocationUfoModEnvironment final : public LocationEnvironment {
public:
    void Initialize(const LocationData& locationData) override;
};

}  // namespace plonx
