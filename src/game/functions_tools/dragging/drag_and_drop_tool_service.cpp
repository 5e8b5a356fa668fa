/*
 * Turns the touches of one finger into a drag. The stored finger id is the state that the rest
 * depends on: a press sets it, and moves and lifts of other fingers are ignored until the drag
 * ends and clears it. A press is offered to the ragdoll manager first and reaches the current move
 * strategy only if that declines. The strategy may be exchanged in the middle of a drag, by the
 * time scale or by a forced choice, and the held object is then handed over.
 */
#include "game/functions_tools/dragging/drag_and_drop_tool_service.h"

#include <stdexcept>

#include "game/common/time/time_scale_service.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/input_ui/touch/interaction_merge_manager.h"
#include "game/objects/object_controller.h"

namespace plonx {

DragAndDropToolService::DragAndDropToolService(SignalBus& signalBus, IntersectionHandler& intersectionHandler,
                                               Camera& sceneCamera, TimeScaleService& timeScaleService,
                                               InteractionMergeManager& mergeManager)
    : AbstractObjectToolService(signalBus, sceneCamera), _mergeManager(mergeManager) {
    timeScaleService.OnTimeScaleUpdated.Subscribe(this, &DragAndDropToolService::OnTimeScaleUpdated);
    intersectionHandler.OnPointerDownIntersectionsData.Subscribe(this, &DragAndDropToolService::OnPointerDown);
    intersectionHandler.OnPointerMoveIntersectionsData.Subscribe(this, &DragAndDropToolService::OnPointerMove);
    intersectionHandler.OnPointerUpIntersectionsData.Subscribe(this, &DragAndDropToolService::OnPointerUp);
    TickAt(NextFrame);
    TickAt(NextFixedStep);
}

bool DragAndDropToolService::IsBlockedByFunctions() const {
    return _mergeManager.HasBlock(FunctionBlockersFlags::BlockMoveTool);
}

void DragAndDropToolService::ForceChangeStrategy(DragAndDropMoveStrategy moveStrategy) {
    // Resolved before any field changes, so a value that throws leaves the current strategy and
    // the stored one as they were.
    IDragAndDropMoveStrategy& forced = StrategyOf(moveStrategy);
    // Only the first of several forced choices stores the way back: from Joint, forcing Transform
    // and then Rigidbody still returns to Joint on the reset.
    if (!_preForcedMoveStrategy) {
        _preForcedMoveStrategy = _currentMoveStrategy;
    }
    SetCurrentStrategy(forced);
}

void DragAndDropToolService::ResetForceStrategy() {
    if (IDragAndDropMoveStrategy* previous = std::exchange(_preForcedMoveStrategy, nullptr)) {
        SetCurrentStrategy(*previous);
    }
}

void DragAndDropToolService::Disable() {
    if (_cachedTouchId) {
        EndDrag();
    }
    AbstractObjectToolService::Disable();
}

void DragAndDropToolService::OnToolActivated() {
    _jointDragAndDropMoveStrategy.SetSettings(*CachedData());
}

void DragAndDropToolService::OnPointerDown(const InputDataPtr& finger, const IntersectionsData& intersections) {
    // The same finger can only land again if its lift was lost, while input was off.
    if (_cachedTouchId == finger->Id) {
        EndDrag();
    }
    // The stored id turns away a second finger while the first one drags.
    if (IsBlockedByFunctions() || !IsEnabled() || _cachedTouchId || intersections.IsContainsUI) {
        return;
    }
    // The current strategy is not told of a press that the ragdoll manager takes, so it grips
    // nothing.
    if (ObjectController* ragdoll = nullptr;
        _ragdollDragAndDropManager.TryOnPointerDownRagdoll(*finger, intersections, ragdoll)) {
        StartDrag(*finger, ragdoll);
        return;
    }
    // The first listed node that carries the component itself wins, and null entries are passed
    // over.
    for (const Ref<Node>& object : intersections.Objects) {
        if (auto* part = object ? object->GetComponent<InteractableObject>() : nullptr) {
            _currentMoveStrategy->OnPointerDown(*part, TransformTouchToInWorldVector2(finger->TouchPosition()));
            StartDrag(*finger, part->FindSibling<ObjectController>());
            return;
        }
    }
}

void DragAndDropToolService::OnPointerMove(const InputDataPtr& finger, const IntersectionsData& /*intersections*/) {
    // A block that arrives during a drag stops only the movement. The lift is handled without this
    // test, so the drag can still end.
    if (IsBlockedByFunctions() || _cachedTouchId != finger->Id) {
        return;
    }
    if (!_ragdollDragAndDropManager.TryOnPointerMoveRagdoll(*finger)) {
        _currentMoveStrategy->OnPointerMove(TransformTouchToInWorldVector2(finger->TouchPosition()));
    }
}

void DragAndDropToolService::OnPointerUp(const InputDataPtr& finger, const IntersectionsData& /*intersections*/) {
    if (_cachedTouchId == finger->Id) {
        EndDrag();
    }
}

void DragAndDropToolService::OnTimeScaleUpdated(float timeScale) {
    using enum DragAndDropMoveStrategy;
    // A scale of 0 selects Transform, while 0.5 or 1 selects Joint.
    IDragAndDropMoveStrategy& strategy = StrategyOf(timeScale > 0 ? Joint : Transform);
    // Otherwise a gesture that ends after a pause would bring back the joint, which cannot move anything then.
    if (_preForcedMoveStrategy) {
        _preForcedMoveStrategy = &strategy;
    }
    SetCurrentStrategy(strategy);
}

void DragAndDropToolService::StartDrag(const InputData& finger, ObjectController* controller) {
    _cachedTouchId = finger.Id;
    _cashedObjectController = controller;
    // An object destroyed in the hand ends the drag too, which frees the finger id for the next
    // press. A part without a controller is dragged without this.
    if (controller) {
        controller->OnDestroyed.Subscribe(this, &DragAndDropToolService::EndDrag);
    }
    if (!_mergeManager.HasInteractionKeys({InteractionCode::WeaponWorkflow})) {
        _mergeManager.AddAction(InteractionCode::DragAndDrop);
    }
}

// Shared by the lift, the destruction of the object, the disabling of the tool and a repeated
// press. It tells both the strategy and the ragdoll manager, without asking which of them holds
// something.
void DragAndDropToolService::EndDrag() {
    _currentMoveStrategy->OnPointerUp();
    _ragdollDragAndDropManager.TryOnPointerUpRagdoll();
    _mergeManager.EndAction(InteractionCode::DragAndDrop);
    _cachedTouchId.reset();
    if (ObjectController* controller = std::exchange(_cashedObjectController, nullptr).Get()) {
        controller->OnDestroyed.Unsubscribe(this);
    }
}

IDragAndDropMoveStrategy& DragAndDropToolService::StrategyOf(DragAndDropMoveStrategy dragAndDropMoveStrategy) {
    switch (dragAndDropMoveStrategy) {
        case DragAndDropMoveStrategy::Joint:
            return _jointDragAndDropMoveStrategy;
        case DragAndDropMoveStrategy::Transform:
            return _transformDragAndDropMoveStrategy;
        case DragAndDropMoveStrategy::Rigidbody:
            return _rigidbodyDragAndDropMoveStrategy;
        default:
            throw std::out_of_range("dragAndDropMoveStrategy");
    }
}

void DragAndDropToolService::SetCurrentStrategy(IDragAndDropMoveStrategy& strategy) {
    IDragAndDropMoveStrategy* previous = std::exchange(_currentMoveStrategy, &strategy);
    if (previous == &strategy) {
        return;
    }
    // Read before the release, after which the old strategy has no target to hand over.
    InteractableObject* target = previous->Target();
    previous->OnPointerUp();
    if (target) {
        // The new strategy takes hold at the last touch position of the old one, so the drag goes
        // on without a new press.
        strategy.OnPointerDown(*target, previous->CurrentTouchPosition());
    }
}

Task<> DragAndDropToolService::TickAt(Wait (*moment)()) {
    while (true) {
        // The strategy is looked up again after each wait, so an exchanged one is ticked from the
        // next round on.
        co_await moment();
        Errors::Guard("dragging an object", [this] { _currentMoveStrategy->Tick(); });
    }
}

}  // namespace plonx
