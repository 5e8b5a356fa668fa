#pragma once

#include "engine/physics/body.h"
#include "game/objects/components/base_object_component.h"
#include "game/ragdolls/dragging/drag_and_drop.h"

namespace engine {
class Camera;
class TargetJoint;
}  // namespace engine

namespace plonx {

class RagdollController;
class RagdollPartBalancer;
class RagdollPlacementGhostController;

/// Makes one bone follow the finger that touched it, weightless, while the rest of the ragdoll hangs from it.
class DragRagdoll final : public BaseObjectComponent, public IDragAndDrop {
public:
    Ref<Body> _rigidbody2D;
    /// The share of the way to the finger that the bone goes in a second.
    float _draggingSpeed = 20;
    Ref<RagdollPartBalancer> ragdollPartBalancer;
    Ref<RagdollController> ragdollController;
    /// Seats the ragdoll in a vehicle that it is let go on. Optional.
    Ref<RagdollPlacementGhostController> _ragdollPlacementController;

    void Validate() override;

    void SetupDrag(Vec2 screenPosition) override;
    void OnDrag(const InputData& input) override;
    void OnDrop() override;

private:
    void Construct(Container& container) override;

    Task<> FollowInSteps(CancellationToken drag);
    Task<> FollowWhilePaused(CancellationToken drag);
    void Move() const;
    void LetGo();
    RagdollPlacementGhostController* LastPlacementGhost();

    Ref<Camera> _sceneCamera;
    /// A joint, because a velocity given to one bone is shared out among all of them, and leaves it far behind.
    Ref<TargetJoint> _grip;
    Vec2 _newPos;
    /// From the finger to the body, at the moment of the touch.
    Vec2 _cachedOffset;
    CancellationSource _tokenSource;
};

}  // namespace plonx
