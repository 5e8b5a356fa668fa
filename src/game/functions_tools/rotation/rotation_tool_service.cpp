/*
 * Follows two fingers and turns the object under the first by the movement of the second. The
 * first press picks a target, the second calls `Enable`, which chooses a strategy and hands it the
 * start of the gesture, and later moves go to that strategy. While the gesture lasts,
 * `ReportRotation` tells listeners the object's real angle in each frame. Lifting either finger,
 * or the loss of the object, leads to `Disable`, which takes back what `Enable` set up.
 */
#include "game/functions_tools/rotation/rotation_tool_service.h"

#include "game/common/time/time_scale_service.h"
#include "game/functions_tools/functions/function_data.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/functions_tools/panels/object_rotate_panel.h"
#include "game/input_ui/touch/interaction_merge_manager.h"
#include "game/objects/object_controller.h"
#include "game/objects/physics/objects_physics_controller.h"

namespace plonx {

namespace {

/// The physics part at the root of the part's object, if that object's menu offers rotation.
ObjectsPhysicsController* RotatableOf(InteractableObject& part) {
    // The root's menu decides, whichever part was touched. The result is also null when the root
    // has no physics part.
    const auto* root = part.FindAtRoot<InteractableObject>();
    return root && root->TryToGetFunctionData<RotateFunctionData>() ? part.FindAtRoot<ObjectsPhysicsController>()
                                                                    : nullptr;
}

bool IsSameFinger(const InputDataPtr& held, const InputData& finger) {
    return held && held->Id == finger.Id;
}

}  // namespace

RotationToolService::RotationToolService(SignalBus& signalBus, Camera& sceneCamera, ObjectRotatePanel& rotatePanel,
                                         IntersectionHandler& intersectionHandler,
                                         DragAndDropToolService& dragAndDropToolService,
                                         InteractionMergeManager& mergeManager,
                                         ObjectGrouperService& objectGrouperService, TimeScaleService& timeScaleService)
    : _rotatePanel(rotatePanel),
      _mergeManager(mergeManager),
      _timeScaleService(timeScaleService),
      _rigidbodyRotationStrategy(sceneCamera, dragAndDropToolService),
      _transformRotationStrategy(sceneCamera, dragAndDropToolService, objectGrouperService),
      _weaponRotationStrategy(sceneCamera, dragAndDropToolService) {
    signalBus.Subscribe<ObjectLifecycleSignals::OnBaseControllerObjectDestroyingSignal>(
        this, &RotationToolService::OnObjectDestroying);

    // The second finger is a filtered one whenever the first is dragging.
    intersectionHandler.OnPointerDownIntersectionsData.Subscribe(this, &RotationToolService::OnPointerDown);
    intersectionHandler.OnPointerDownFilterData.Subscribe(this, &RotationToolService::OnPointerDown);
    // The move handler takes no arguments, so a move of either finger updates the angle, always
    // from the second finger's held record.
    intersectionHandler.OnPointerMoveIntersectionsData.Subscribe(this, &RotationToolService::OnPointerMove);
    intersectionHandler.OnPointerMoveFilterData.Subscribe(this, &RotationToolService::OnPointerMove);
    intersectionHandler.OnPointerUpIntersectionsData.Subscribe(this, &RotationToolService::OnPointerUp);
    intersectionHandler.OnPointerUpFilterData.Subscribe(this, &RotationToolService::OnPointerUp);
}

bool RotationToolService::IsBlockedByFunctions() const {
    return _mergeManager.HasBlock(FunctionBlockersFlags::BlockRotation);
}

bool RotationToolService::IsActive() const {
    return _target && _currentRotationStrategy;
}

float RotationToolService::GetTargetRotation() const {
    // A node rotation of 270 is reported as -90.
    return DeltaAngle(0, _target->GetNode().Rotation());
}

void RotationToolService::OnPointerDown(const InputDataPtr& finger, const IntersectionsData& intersections) {
    // A finger that is still held here has lifted unseen, while input was off.
    OnPointerUp(finger, intersections);
    // A finger that lands during a block is not recorded, so it takes no part until it is pressed
    // again.
    if (IsBlockedByFunctions()) {
        return;
    }
    if (!_firstInputData) {
        PickTarget(intersections);
        // Recorded even when it hit nothing rotatable; a later finger then cannot pick a target in
        // its place. A third finger is ignored as well.
        _firstInputData = finger;
    } else if (!_secondInputData && _target && _cachedInteractableObject) {
        _secondInputData = finger;
        Enable();
    }
}

void RotationToolService::OnPointerMove() {
    if (!IsBlockedByFunctions() && IsActive()) {
        _currentRotationStrategy->UpdateRotation(_secondInputData->TouchPosition());
    }
}

void RotationToolService::OnPointerUp(const InputDataPtr& finger, const IntersectionsData& /*intersections*/) {
    const bool isFirst = IsSameFinger(_firstInputData, *finger);
    if (!isFirst && !IsSameFinger(_secondInputData, *finger)) {
        return;
    }
    // Not subject to the block, so a gesture can end while rotation is blocked. Lifting the second
    // finger keeps the target, and another finger can resume the turning; lifting the first drops
    // the target and both fingers.
    Disable(isFirst);
    _secondInputData = nullptr;
    if (isFirst) {
        _firstInputData = nullptr;
    }
}

void RotationToolService::OnObjectDestroying(
    const ObjectLifecycleSignals::OnBaseControllerObjectDestroyingSignal& signal) {
    // The target may be a node inside the object that is going, so the whole branch below the
    // controller is checked.
    if (_target && signal.ObjectController && _target->GetNode().IsAtOrBelow(signal.ObjectController->GetNode())) {
        Disable(true);
    }
}

void RotationToolService::PickTarget(const IntersectionsData& intersections) {
    // `_cachedInteractableObject` is left as it was when nothing is found; it has meaning only
    // together with `_target`, which is why `OnPointerDown` tests both.
    _target = nullptr;
    for (const Ref<InteractableObject>& part : intersections.InteractableObjects) {
        if (ObjectsPhysicsController* target = part ? RotatableOf(*part) : nullptr) {
            _cachedInteractableObject = part;
            _target = target;
            return;
        }
    }
}

// The weapon workflow wins whether or not time runs. Otherwise a time scale above 0 selects the
// body, which needs simulation steps to arrive, and a scale of 0 selects the node. The choice is
// made once for each gesture and holds until `Disable`.
IRotationBackendStrategy& RotationToolService::ChooseStrategy() {
    if (_mergeManager.HasInteractionKeys({InteractionCode::WeaponWorkflow})) {
        return _weaponRotationStrategy;
    }
    if (_timeScaleService.CurrentTimeScale() > 0) {
        return _rigidbodyRotationStrategy;
    }
    return _transformRotationStrategy;
}

void RotationToolService::Enable() {
    _cachedTargetObjectController = _target->FindSibling<ObjectController>();
    if (_cachedTargetObjectController) {
        // Passes true because the target must not be picked up again by another second finger.
        _cachedTargetObjectController->OnDestroyed.Subscribe(this, [this] { Disable(true); });
    }
    _mergeManager.AddAction(InteractionCode::ObjectRotation);
    _currentRotationStrategy = &ChooseStrategy();
    if (_currentRotationStrategy->ShowRotationPanel()) {
        _rotatePanel->EnablePanel(GetTargetRotation(), false, nullptr, *_cachedInteractableObject, *this);
    }
    _currentRotationStrategy->Enable(*_target, _secondInputData->TouchPosition(), GetTargetRotation());
    // Started last, since its loop runs only while `IsActive`, which needs the strategy set above.
    _reporting = ReportRotation();
}

void RotationToolService::Disable(bool resetTarget) {
    // Done before the early return, because a first finger may lift before any turning began. The
    // strategy holds its own reference to the target, so it can still release the object below.
    if (resetTarget) {
        _target = nullptr;
    }
    // Cleared before anything is undone, so a nested or repeated call returns early, and
    // `IsActive` is already false for whoever asks meanwhile.
    IRotationBackendStrategy* strategy = std::exchange(_currentRotationStrategy, nullptr);
    if (!strategy) {
        return;
    }
    if (ObjectController* watched = std::exchange(_cachedTargetObjectController, nullptr).Get()) {
        watched->OnDestroyed.Unsubscribe(this);
    }
    _reporting.Stop();
    _mergeManager.EndAction(InteractionCode::ObjectRotation);
    // Called for the weapon strategy too, although that one never opened the panel.
    _rotatePanel->DisablePanel();
    strategy->Disable();
}

// In every frame and not at every move: a simulated body arrives only with the next step.
Task<> RotationToolService::ReportRotation() {
    // Tested before every report, because `GetTargetRotation` needs a target and the object may go
    // between two frames.
    while (IsActive()) {
        OnTargetRotationChanged.Fire(GetTargetRotation());
        co_await NextFrame();
    }
}

}  // namespace plonx
