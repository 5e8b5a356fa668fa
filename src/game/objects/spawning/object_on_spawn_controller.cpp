/*
 * Runs the drag and drop phases of an object through three flags. While it is dragged, physics is
 * suspended and fixed updates compare the overlap state with the last one, recolouring only on a
 * change. On the drop, simulation returns and the ghost look goes. The part then either destroys
 * itself at once or first asks the solver to push the object clear.
 */
#include "game/objects/spawning/object_on_spawn_controller.h"

#include "engine/injection/container.h"
#include "game/objects/colors/override_object_color_service.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/physics/overlap_solver_service.h"
#include "game/services/debug/debug_options.h"

namespace plonx {
namespace {

OnSpawnOverlapSolvingType SolvingType() {
    return DebugOptions::Current().OnSpawnOverlapSolvingType;
}

}  // namespace

void ObjectOnSpawnController::SetActivityOfItem(bool isActive) {
    for (const Ref<ObjectsPhysicsController>& physics : _objectsPhysicsControllers) {
        if (physics && isActive) {
            physics->ChangeRigidbodyIsSimulatedState(true);
        } else if (physics) {
            physics->SuspendSimulation();
        }
    }
    // Both flags must be set before the recolouring, which reads them. A dropped object loses its
    // red even if it still overlaps.
    _isGhost = !isActive;
    _isSpawned = isActive;
    UpdateColor();
    if (!isActive) {
        return;
    }
    if (SolvingType() == OnSpawnOverlapSolvingType::PhysicsParamsMod) {
        PushApartAndLeave();
    } else {
        Destroy();
    }
}

bool ObjectOnSpawnController::CheckForOverlap() {
    return _objectCollisionsController && _objectCollisionsController->CheckForOverlap();
}

void ObjectOnSpawnController::Construct(Container& container) {
    container.Fill(_overlapSolverService, _overrideObjectColorService);
    // The first colouring waits for injection because it needs the colour service, which may still
    // be null in Awake.
    UpdateColor();
}

void ObjectOnSpawnController::Awake() {
    BaseObjectComponent::Awake();
    _objectsPhysicsControllers =
        Keeper()->GetAllComponentsOfType<ObjectsPhysicsController>(true).ToVector<Ref<ObjectsPhysicsController>>();
    _objectCollisionsController = FindSibling<ObjectCollisionsController>();
}

void ObjectOnSpawnController::FixedUpdate() {
    if (_isSpawned || SolvingType() == OnSpawnOverlapSolvingType::None) {
        return;
    }
    if (const bool isOverlapping = CheckForOverlap(); isOverlapping != _isOverlapping) {
        _isOverlapping = isOverlapping;
        UpdateColor();
    }
}

void ObjectOnSpawnController::OnDestroy() {
    // Covers a part that is destroyed while its request is still open.
    if (_overlapSolverService) {
        _overlapSolverService->DisposeSolveRequest(*this);
    }
    BaseObjectComponent::OnDestroy();
}

// The request must outlast a whole step: a step's hooks run before its solve.
Task<> ObjectOnSpawnController::PushApartAndLeave() {
    // Uses the state from the last fixed update and does not test again, so an object last seen
    // clear makes no request.
    if (_isOverlapping) {
        _overlapSolverService->RequestSolve(*this);
    }
    co_await NextFixedStep();
    _overlapSolverService->DisposeSolveRequest(*this);
    Destroy();
}

void ObjectOnSpawnController::UpdateColor() {
    constexpr auto Key = ChangeColorInvokerType::OnSpawn;
    if (_isGhost) {
        _overrideObjectColorService->ChangeObjectAlpha(Keeper(), GhostObjectAlpha, Key);
    } else {
        _overrideObjectColorService->ResetObjectAlpha(Keeper(), Key);
    }
    if (_isOverlapping && !_isSpawned) {
        _overrideObjectColorService->ChangeObjectColor(Keeper(), colors::Red, Key);
    } else {
        _overrideObjectColorService->ResetObjectColor(Keeper(), Key);
    }
}

}  // namespace plonx
