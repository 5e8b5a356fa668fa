/*
 * Changes the camera's orthographic size from the wheel, read in Update, and from pinches, which
 * arrive as pointer events. Both must pass CanZoom and end in Zoom, which clamps the size,
 * announces it through ChangeCameraZoom and has CameraMovement clamp the position again. The
 * pointer handlers share the list of fingers, and the merge manager tells other input code that a
 * pinch is under way.
 */
#include "game/locations/camera/camera_zoom.h"

#include <algorithm>

#include "engine/injection/container.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer/raycast.h"
#include "game/input_ui/touch/interaction_merge_manager.h"
#include "game/input_ui/touch/intersection_handler.h"
#include "game/locations/camera/camera_movement.h"

namespace plonx {

namespace {

/// A finger at rest still holds its last move, which must not count again in every step of the other.
Vec2 PreviousPositionOf(const InputData& finger) {
    const auto touches = Input::Touches();
    const auto touch = std::ranges::find(touches, finger.Id, &Touch::Id);
    const bool isMoving = touch != touches.end() && touch->Phase == TouchPhase::Moved;
    // A finger now at x = 300 that moved by 20 in this frame was at 280. One that rests, or is no
    // longer among the touches, counts as having been where it is.
    return finger.TouchPosition() - (isMoving ? finger.MoveDelta : Vec2(0));
}

}  // namespace

void CameraZoom::Construct(Container& container) {
    container.Fill(_mergeManager);
    _sceneCamera = container.Resolve<Camera>();
    ChangeCameraZoom(DefaultZoomBorders);

    auto& fingers = container.Resolve<IntersectionHandler>();
    fingers.OnPointerMoveIntersectionsData.Subscribe(
        this, [this](const InputDataPtr& finger, const IntersectionsData&) { TryScroll(finger); });
    fingers.OnPointerDownIntersectionsData.Subscribe(this, &CameraZoom::RegisterTouch);
    fingers.OnPointerUpIntersectionsData.Subscribe(
        this, [this](const InputDataPtr& finger, const IntersectionsData&) { UnregisterTouch(finger); });
}

float CameraZoom::CurrentZoom() const {
    return _sceneCamera->OrthographicSize;
}

void CameraZoom::ChangeCameraZoom(float value) {
    const float zoom = IsFinite(value) && value > 0 ? value : MinZoomBorders;
    _sceneCamera->OrthographicSize = zoom;
    // Fires even when the zoom is the same as before, as it does at a limit.
    OnCameraZoomChanged.Fire(zoom);
}

void CameraZoom::Zoom(float increment) {
    if (MaxZoomValue < MinZoomBorders) {
        // The clamp below needs its bounds in order.
        throw std::invalid_argument("The farthest zoom is nearer than the nearest");
    }
    ChangeCameraZoom(Clamp(CurrentZoom() - increment, MinZoomBorders, MaxZoomValue));
    // Zooming out widens the view, which may then reach past the border. Moving the camera to
    // where it already stands applies the border clamp for the new size. Construct does not fill
    // `_cameraMovement`, so it must be set before the first zoom.
    _cameraMovement->SecureMovePosition(_cameraMovement->CurrentPos());
}

bool CameraZoom::IsBlockedByFunctions() const {
    return _mergeManager->HasBlock(FunctionBlockersFlags::BlockCameraZoom);
}

bool CameraZoom::CanZoom() const {
    using enum InteractionMergeManager::InteractionCode;
    return !IsBlockedByFunctions() &&
           !_mergeManager->HasInteractionKeys({ObjectRotation, Selection, DragAndDrop, WeaponWorkflow});
}

void CameraZoom::Update() {
    const float notches = Input::Wheel();
    if (notches != 0 && CanZoom() && !TopGraphicAt(Input::CursorPosition())) {
        // From a zoom of 10, one notch forward takes off 1.2 and gives 8.8, and one notch back
        // divides 8.8 by 0.88 and gives 10 again. The power makes equal turns of the wheel cancel
        // out, as long as no limit is hit.
        Zoom(CurrentZoom() * (1 - std::pow(1 - WheelStep, notches)));
    }
}

bool CameraZoom::IsRegistered(const InputData& finger) const {
    return std::ranges::find(_fingers, finger.Id, &InputData::Id) != _fingers.end();
}

void CameraZoom::RegisterTouch(const InputDataPtr& finger, const IntersectionsData& intersections) {
    if (intersections.IsContainsUI || !intersections.InteractableObjects.empty() || _fingers.size() > 1 ||
        IsRegistered(*finger)) {
        return;
    }
    _fingers.push_back(finger);
    if (_fingers.size() == 2) {
        // The action begins with the second finger and keeps CameraMovement from panning, so that
        // a pinch does not drag the view as well.
        _mergeManager->AddAction(InteractionCode::CameraZoom);
    }
}

void CameraZoom::UnregisterTouch(const InputDataPtr& finger) {
    // Lifting a finger that was never registered leaves the pinch's action alone.
    if (std::erase_if(_fingers, [&](const InputDataPtr& other) { return other->Id == finger->Id; }) > 0) {
        _mergeManager->EndAction(InteractionCode::CameraZoom);
    }
}

void CameraZoom::TryScroll(const InputDataPtr& finger) {
    if (Input::Touches().size() < 2 || !CanZoom()) {
        _mergeManager->EndAction(InteractionCode::CameraZoom);
        return;
    }
    if (!IsRegistered(*finger)) {
        _fingers.push_back(finger);
    }
    // Only the newest finger's move makes a step, or a frame in which both move would count twice.
    if (_fingers.size() < 2 || std::ranges::max(_fingers, {}, &InputData::Id)->Id != finger->Id) {
        return;
    }
    const InputData& first = *_fingers.front();
    const InputData& last = *_fingers.back();
    const float distance = Distance(first.TouchPosition(), last.TouchPosition());
    const float previous = Distance(PreviousPositionOf(first), PreviousPositionOf(last));
    // Fingers that part give a positive step, which closes in: from 200 to 250 pixels apart, at a
    // speed of 0.001, takes 0.05 off the zoom.
    Zoom((distance - previous) * _zoomSpeed);
}

}  // namespace plonx
