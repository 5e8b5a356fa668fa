/*
 * Switches off collisions between the objects of two points, and switches them back when the
 * master point's destruction is requested. `ChangeCollisionBetween` serves both moments, with
 * `isIgnore` true at the start and false at the end. It searches from the root of each keeper, so
 * a link made at one part covers the whole object.
 */
#include "game/functions_tools/joints/strategies/phase_link_tool_connection_strategy.h"

#include "game/functions_tools/joints/points/connecting_tool_point.h"
#include "game/objects/physics/ignore_collisions.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/physics/objects_physics_controller.h"

namespace plonx {

namespace {

const SavedType<PhaseLinkToolConnectionStrategy> PhaseLinkType(
    "Core.Tools.SpawnableTools.SpawnableToolJointStrategies.PhaseLinkToolConnectionStrategy");

void SetBothObjectsCollisionControllersIgnored(BaseComponentsKeeper& first, BaseComponentsKeeper& second,
                                               bool isIgnore) {
    // Each controller of the first object is given each collider of the second: two controllers
    // and three colliders make six calls.
    for (auto* own : first.GetAllComponentsOfTypeInRoot<IObjectCollisionController>(true)) {
        for (const auto* other : second.GetAllComponentsOfTypeInRoot<IObjectCollisionController>(true)) {
            for (Collider* collider : other->GetAllColliders()) {
                own->ChangeCollisionEnabledState(collider, isIgnore);
            }
        }
    }
}

/// An explosive spares what it is linked to.
void SetupIgnoredRigidbodies(BaseComponentsKeeper& scannerKeeper, BaseComponentsKeeper& rigidbodyKeeper,
                             bool isIgnore) {
    // Only the first such component is told, and without one the list of bodies is not built.
    auto* scanner = scannerKeeper.TryToGetFirstComponentOfTypeInRoot<IIgnoreCollisions>(false);
    if (!scanner) {
        return;
    }
    std::vector<Ref<Node>> bodies;
    for (const auto* physics : rigidbodyKeeper.GetAllComponentsOfTypeInRoot<ObjectsPhysicsController>(true)) {
        bodies.emplace_back(physics->GetNode());
    }
    scanner->IgnoreRigidbodies(bodies, isIgnore);
}

void ChangeCollisionBetween(ConnectingToolPoint& masterPoint, ConnectingToolPoint& slavePoint, bool isIgnore) {
    // The keepers are read anew at each call, so undoing works on the objects that the points have
    // by then. If either is missing, nothing is switched.
    BaseComponentsKeeper* first = masterPoint.Keeper().Get();
    BaseComponentsKeeper* second = slavePoint.Keeper().Get();
    // Between two ends on one object there is nothing to switch, and undoing it would set a character against itself.
    if (!first || !second || &first->GetRoot() == &second->GetRoot()) {
        return;
    }
    // The helper changes only the controllers of its first argument, so a second call with the two
    // swapped covers the other side. The same holds for the scanners below.
    SetBothObjectsCollisionControllersIgnored(*first, *second, isIgnore);
    SetBothObjectsCollisionControllersIgnored(*second, *first, isIgnore);
    SetupIgnoredRigidbodies(*first, *second, isIgnore);
    SetupIgnoredRigidbodies(*second, *first, isIgnore);
}

}  // namespace

// With no joint made, the record's break force and the distance play no part, and the points are
// given no target joint.
void PhaseLinkToolConnectionStrategy::TryToSetupConnection(const AbstractSpawnableToolData& /*spawnableToolData*/,
                                                           ConnectingToolPoint& masterPoint,
                                                           ConnectingToolPoint& slavePoint,
                                                           float /*distanceBetweenPoints*/,
                                                           ObjectGrouperService& /*grouperService*/) const {
    ChangeCollisionBetween(masterPoint, slavePoint, true);
    // The handler holds both points by reference, so neither may be gone when it runs.
    masterPoint.OnDestroyRequested.Subscribe(
        slavePoint, [&masterPoint, &slavePoint] { ChangeCollisionBetween(masterPoint, slavePoint, false); });
}

}  // namespace plonx
