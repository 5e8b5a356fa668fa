#pragma once

#include <vector>

#include "game/objects/components/base_object_component.h"

namespace plonx {

class ObjectCollisionsController;
class ObjectsPhysicsController;
class OverlapSolverService;
class OverrideObjectColorService;

/// Makes a ghost of an object that is being dragged out of the library: faint, not simulated, and red while it is sunk
/// into something. Add it through the `ComponentFactory`; it removes itself once the object has been dropped.
class ObjectOnSpawnController final : public BaseObjectComponent {
public:
    static constexpr float GhostObjectAlpha = 0.3f;

    /// False while the object is dragged, and true once, when it is dropped.
    void SetActivityOfItem(bool isActive);
    /// False for an object without a collision part.
    bool CheckForOverlap();

private:
    void Construct(Container& container) override;
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    Task<> PushApartAndLeave();
    void UpdateColor();

    std::vector<Ref<ObjectsPhysicsController>> _objectsPhysicsControllers;
    Ref<ObjectCollisionsController> _objectCollisionsController;
    OverlapSolverService* _overlapSolverService = nullptr;
    OverrideObjectColorService* _overrideObjectColorService = nullptr;
    bool _isOverlapping = false;
    bool _isGhost = false;
    bool _isSpawned = false;
};

}  // namespace plonx
