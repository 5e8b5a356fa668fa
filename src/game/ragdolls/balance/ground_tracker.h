#pragma once

#include "game/objects/components/base_object_component.h"

namespace plonx {

class IObjectCollisionController;
class ObjectScaleController;

/// Says what a bone can stand on, given the collision mode of its node.
class TrackerInteractingLayers final : public BaseObjectComponent {
public:
    LayerMask GetLayerMask() const;

private:
    void Awake() override;

    Ref<IObjectCollisionController> _collisionController;
};

/// Feels for ground in an upright box by its node, which also needs a `TrackerInteractingLayers`.
class GroundTracker final : public BaseObjectComponent {
public:
    Ref<ObjectScaleController> RootScaleController;
    /// Two opposite corners of the box, from the node, for a ragdoll of scale 1.
    Vec2 offsetPointA{-0.2f, 0};
    Vec2 offsetPointB{0.25f, -0.3f};

    void Validate() override;
    bool IsOnGround() const;

private:
    void Awake() override;

    Ref<TrackerInteractingLayers> _interactingLayers;
};

}  // namespace plonx
