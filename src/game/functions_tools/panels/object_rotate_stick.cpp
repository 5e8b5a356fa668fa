/*
 * Follows one finger that holds the knob and reports the screen points of both, on each press and
 * move and again on every fixed update. The finger's id marks a drag in progress: OnPointerDown
 * sets it and opens a merge action, and Release clears it and ends that action.
 */
#include "game/functions_tools/panels/object_rotate_stick.h"

#include "engine/injection/container.h"
#include "engine/ui/ui_rect.h"
#include "game/common/utilities/extensions.h"
#include "game/functions_tools/panels/reachable_area.h"
#include "game/input_ui/sizing/rem_reference_size.h"
#include "game/input_ui/touch/interaction_merge_manager.h"
#include "game/input_ui/touch/intersection_handler.h"

namespace plonx {

namespace {

/// The turns that the stick tries, each a little further from where it was authored.
constexpr float TurnStep = 15;
// Twelve steps of 15 degrees make half a turn, so TurnToReach has 24 directions to try.
constexpr int HalfTurnSteps = 12;

}  // namespace

void ObjectRotateStick::Construct(Container& container) {
    container.Fill(_intersectionHandler, _mergeManager);
}

void ObjectRotateStick::OnEnable() {
    _intersectionHandler->OnPointerDownIntersectionsData.Subscribe(this, &ObjectRotateStick::OnPointerDown);
    _intersectionHandler->OnPointerMoveIntersectionsData.Subscribe(this, &ObjectRotateStick::OnPointerMove);
    _intersectionHandler->OnPointerUpIntersectionsData.Subscribe(this, &ObjectRotateStick::Release);
}

void ObjectRotateStick::OnDisable() {
    _intersectionHandler->OnPointerDownIntersectionsData.Unsubscribe(this);
    _intersectionHandler->OnPointerMoveIntersectionsData.Unsubscribe(this);
    _intersectionHandler->OnPointerUpIntersectionsData.Unsubscribe(this);
    // No pointer-up arrives after unsubscribing, so a drag in progress has to be ended here, or
    // its merge action would stay open.
    Release();
}

Vec2 ObjectRotateStick::HandlePos() const {
    return RotationHandle->GetNode().Position();
}

void ObjectRotateStick::ResetPosition() {
    remReferenceSizeRotateStick->ClearSizeOverride();
    _cachedHandlePos = {};
    _cachedTouchPos = {};
}

void ObjectRotateStick::TurnToReach(const ReachableArea& area) {
    // Clockwise first, then the other way, and each turn once.
    for (int step = 0; step < 2 * HalfTurnSteps; ++step) {
        // Steps 0, 1, 2, 3 and 4 give 0, -15, 15, -30 and 30 degrees, and the last, 23, gives
        // -180.
        const int turns = (step + 1) / 2;
        GetNode().SetLocalRotation(TurnStep * static_cast<float>(step % 2 == 1 ? -turns : turns));
        if (area.IsClear(RotationHandle->ScreenBounds())) {
            return;
        }
    }
    // No direction is clear, so the stick keeps the one it was authored with.
    GetNode().SetLocalRotation(0);
}

// An object that moves goes on turning towards a finger that rests.
void ObjectRotateStick::FixedUpdate() {
    if (_rotatingTouchId) {
        OnStickRotated.Fire(_cachedHandlePos, _cachedTouchPos);
    }
}

void ObjectRotateStick::OnPointerDown(const InputDataPtr& finger, const IntersectionsData& data) {
    if (Contains(data.Objects, &RotationHandle->GetNode())) {
        _rotatingTouchId = finger->Id;
        _mergeManager->AddAction(InteractionCode::ObjectRotation);
        Report(*finger);
    }
}

void ObjectRotateStick::OnPointerMove(const InputDataPtr& finger, const IntersectionsData&) {
    // An empty id equals no finger's, so this also returns while nobody holds the knob.
    if (_rotatingTouchId != finger->Id) {
        return;
    }
    Report(*finger);
    const float pixels = Distance(finger->TouchPosition(), PivotPoint->GetNode().Position());
    // The length is set in canvas units, hence the division: 240 pixels at a scale of 2 make 120.
    remReferenceSizeRotateStick->OverrideSize(pixels / remReferenceSizeRotateStick->GetNode().LossyScale().y);
}

void ObjectRotateStick::Release() {
    // Runs on pointer-up and on disabling. The exchange lets the action end only if a drag had
    // begun.
    if (std::exchange(_rotatingTouchId, std::nullopt)) {
        _mergeManager->EndAction(InteractionCode::ObjectRotation);
        ResetPosition();
    }
}

void ObjectRotateStick::Report(const InputData& finger) {
    _cachedHandlePos = HandlePos();
    _cachedTouchPos = finger.TouchPosition();
    OnStickRotated.Fire(_cachedHandlePos, _cachedTouchPos);
}

}  // namespace plonx
