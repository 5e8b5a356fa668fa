/*
 * Runs a drag that joins two objects. A press creates the start point, each move redraws the line
 * and shifts the outline, and a lift creates the end point, spawns the tool object and connects
 * them. The preset signals enter at the same two creation steps without the finger handling. The
 * start point held in _startConnectingPoint marks a drawing in progress; it belongs to this
 * service until a joint takes it over, and Reset destroys it if none does.
 */
#include "game/functions_tools/joints/services/abstract_spawnable_connecting_tool_service.h"

#include "engine/injection/container.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/functions_tools/joints/points/connecting_tool_point.h"
#include "game/functions_tools/joints/services/connecting_tool_manager_visualizer.h"
#include "game/input_ui/selection/selection_service.h"

namespace plonx {

namespace {

/// The part that stands for the whole of the target's object, or null.
InteractableObject* RootInteractableOf(const Node& target) {
    auto* part = target.GetComponentInChildren<InteractableObject>();
    return part && part->Keeper() ? part->Keeper()->TryToGetFirstComponentOfTypeInRoot<InteractableObject>(true)
                                  : nullptr;
}

}  // namespace

AbstractSpawnableConnectingToolService::AbstractSpawnableConnectingToolService(Container& container)
    : AbstractSpawnableToolService(container),
      _managerVisualizer(container.Resolve<ConnectingToolManagerVisualizer>()),
      _objectOutlineService(container.Resolve<ISelectionOutlines>()),
      _selectionService(container.Resolve<SelectionService>()) {
    using Self = AbstractSpawnableConnectingToolService;
    Signals().Subscribe<ObjectToolsSignals::CustomCreateFirstPoint>(this, &Self::OnCustomCreateFirstPointHandler);
    Signals().Subscribe<ObjectToolsSignals::CustomCreateConnectingPointToTarget>(
        this, &Self::OnCustomCreateConnectingPointToTargetHandler);
}

void AbstractSpawnableConnectingToolService::Disable() {
    // Must come before the outlines are set up, because it takes away those of the drawing, and
    // the start object may be among the selected ones.
    Reset();
    // The press that began a drawing also selected its object, whose menu is about to be seen.
    if (const std::shared_ptr<SelectedRoots> selected = _selectionService.GetSelectedObjects()) {
        _objectOutlineService.SetupOutlines(*selected);
    }
    AbstractSpawnableToolService::Disable();
}

void AbstractSpawnableConnectingToolService::OnPointerDownHandler(const InputData& finger,
                                                                  const IntersectionsData& intersections) {
    if (Node* target = TryToGetTargetFromIntersectionList(intersections.Objects)) {
        CreateStartPoint(target, PositionOn(*target, finger));
        // Follows CreateStartPoint, whose Reset would remove an outline that was set earlier.
        MoveOutline(_cachedStartInteractableObject, RootInteractableOf(*target));
    }
}

void AbstractSpawnableConnectingToolService::OnPointerMoveHandler(const InputData& finger,
                                                                  const IntersectionsData& intersections) {
    if (!_startConnectingPoint) {
        return;
    }
    _managerVisualizer->VisualizeRopeLine(_startConnectingPoint->GetPointPosition(),
                                          TransformTouchToInWorldVector2(finger.TouchPosition()));
    const Node* target = TryToGetTargetFromIntersectionList(intersections.Objects);
    InteractableObject* object = target ? RootInteractableOf(*target) : nullptr;
    // The start object has an outline of its own. Tracking it here as well would take that outline
    // away once the finger moved off it.
    MoveOutline(_cachedUndertouchInteractableObject, _cachedStartInteractableObject == object ? nullptr : object);
}

void AbstractSpawnableConnectingToolService::OnPointerUpHandler(const InputData& finger,
                                                                const IntersectionsData& intersections) {
    if (Node* target = _startConnectingPoint ? TryToGetTargetFromIntersectionList(intersections.Objects) : nullptr) {
        const Vec2 position = PositionOn(*target, finger);
        const float minDistance = static_cast<const SpawnableConnectingToolData&>(*CachedData()).MinSpawnDistance;
        // Measured between the points as corrected to the objects' bounds, not between touches.
        // With a minimum of 0.5, points at (0, 0) and (0.3, 0.4) are just far enough apart.
        if (Distance(_startConnectingPoint->GetPointPosition(), position) >= minDistance) {
            CreateConnectingPointToTarget(target, position);
        }
    }
    // Reached on every lift. After a success the start point has already been handed over, so this
    // clears only the line and the outlines; after a miss, a short drag or a refusal it removes
    // the point too.
    Reset();
}

void AbstractSpawnableConnectingToolService::OnCustomCreateFirstPointHandler(
    const ObjectToolsSignals::CustomCreateFirstPoint& signal) {
    if (IsEnabled()) {
        CreateStartPoint(signal.Object.Get(), signal.WorldPosition);
    }
}

// Unlike a lifted finger, a preset is not held to the minimum distance.
void AbstractSpawnableConnectingToolService::OnCustomCreateConnectingPointToTargetHandler(
    const ObjectToolsSignals::CustomCreateConnectingPointToTarget& signal) {
    if (IsEnabled() && _startConnectingPoint) {
        CreateConnectingPointToTarget(signal.Object.Get(), signal.WorldPosition);
        Reset();
    }
}

void AbstractSpawnableConnectingToolService::CreateStartPoint(Node* target, Vec2 inWorldPosition) {
    Reset();
    _startConnectingPoint = CreatePoint(target, inWorldPosition);
}

// Requires a start point. Both ends must exist before the link can be judged, and the tool object
// is spawned only once the link is allowed. On failure just the end is removed here, while the
// start stays for the caller's Reset.
void AbstractSpawnableConnectingToolService::CreateConnectingPointToTarget(Node* target, Vec2 inWorldPosition) {
    ConnectingToolPoint& start = *_startConnectingPoint;
    ConnectingToolPoint& end = CreatePoint(target, inWorldPosition);
    ObjectController* toolObject = CanAddLinkWithTarget(start, end) ? SpawnToolObject({0, 0}) : nullptr;
    if (!toolObject) {
        end.RequestDestroy();
        return;
    }
    // Let go before Connect, which raises OnToolActionPerformed: a Reset called from a listener
    // would otherwise destroy an end of the new joint.
    _startConnectingPoint = nullptr;
    Connect(*toolObject, start, end);
}

void AbstractSpawnableConnectingToolService::Reset() {
    // Emptying the reference first makes repeated calls harmless, and they do occur, as each new
    // start point begins with a Reset.
    if (ConnectingToolPoint* start = std::exchange(_startConnectingPoint, nullptr).Get()) {
        start->RequestDestroy();
    }
    _managerVisualizer->Clear();
    RemoveOutline();
}

void AbstractSpawnableConnectingToolService::RemoveOutline() {
    MoveOutline(_cachedStartInteractableObject, nullptr);
    MoveOutline(_cachedUndertouchInteractableObject, nullptr);
}

void AbstractSpawnableConnectingToolService::MoveOutline(Ref<InteractableObject>& outlined,
                                                         InteractableObject* next) const {
    InteractableObject* previous = std::exchange(outlined, next).Get();
    // Moves arrive continually, so an unchanged object must not have its outline taken off and put
    // on again.
    if (previous == next) {
        return;
    }
    if (previous) {
        _objectOutlineService.DisableCoupleOutlines({previous});
    }
    if (next) {
        _objectOutlineService.SetupOutlines({next});
    }
}

}  // namespace plonx
