/*
 * Measures an object in the world and lays a rectangle of the screen over it. Enabling picks the
 * target and its bounds and fits at once; from then on a routine fits again after each late
 * update. Each fit ends with an event, on which the shown panel places its buttons by the edge
 * points given here. Without a target a fit does nothing.
 */
#include "game/functions_tools/panels/interactable_object_canvas.h"

#include "engine/injection/container.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/functions_tools/functions/object_lookup.h"
#include "game/locations/camera/camera_zoom.h"
#include "game/objects/geometry/spawnable_object_bounds.h"
#include "game/objects/spawning/component_factory.h"

namespace plonx {

void InteractableObjectCanvas::Construct(Container& container) {
    container.Fill(_cameraZoom, _componentFactory);
    _sceneCamera = container.Resolve<Camera>();
}

void InteractableObjectCanvas::Enable(InteractableObject& interactableObject, const CanvasFit& fit) {
    _rotateWithObject = fit.RotateWithObject;
    _boundsType = fit.BoundsType;
    _target = fit.RootTarget ? FirstInObject<InteractableObject>(&interactableObject) : &interactableObject;
    _targetBounds =
        fit.OnRoot ? _target->FindAtRoot<SpawnableObjectBounds>() : _target->FindSibling<SpawnableObjectBounds>();
    // Bounds that the object already has are used again, and are made only where the lookup finds
    // none. Either way they are initialized below with the keeper that `OnRoot` picks.
    if (!_targetBounds) {
        _targetBounds = _componentFactory->SpawnObjectBoundsComponentToTarget(*_target, fit.OnRoot);
    }
    _targetBounds->Initialize(fit.OnRoot ? _target->Keeper()->GetRoot() : *_target->Keeper());
    GetNode().SetActive(true);
    // Callers can read the size as soon as this returns, without waiting for the routine.
    Refit();
}

void InteractableObjectCanvas::Disable() {
    // Without a target `Refit` returns early, so no `OnFitted` follows for an object that was let
    // go.
    _target = nullptr;
    GetNode().SetActive(false);
}

// The camera moves in the late update.
Routine InteractableObjectCanvas::Follow() {
    while (true) {
        co_await AfterLateUpdate();
        Refit();
    }
}

void InteractableObjectCanvas::Refit() {
    if (!_target || !_targetBounds) {
        return;
    }
    const Node& pose = PoseNodeOf(*_target);
    const Rect bounds = Measure(pose);
    _cachedObjectWorldBoundsSize = bounds.Size();

    // The center of the bounds is an offset from the pose, so it is turned with the pose before it
    // is added.
    const Vec2 center = pose.DrawPosition() + pose.TransformDirection(bounds.Center());
    const float zoom = _sceneCamera->OrthographicSize;
    // The camera shows twice its orthographic size from bottom to top. On a screen 1080 pixels
    // high with a zoom of 5, a world unit takes 108 pixels, so an object 2 units wide gets 216, or
    // 108 canvas units at a scale factor of 2.
    BaseRectTransform->SetSize(bounds.Size() * Screen::Size().y / (2 * zoom) / RootCanvas->ScaleFactor());
    BaseRectTransform->GetNode().SetPose(_sceneCamera->WorldToScreen(center),
                                         _rotateWithObject ? Repeat(pose.Rotation(), 360) : 0);
    // With a greatest zoom value of 10 the scale is 1 at zoom 10 and 2 at zoom 5.
    ScalableRectTransform->GetNode().SetLocalScale(Vec3(_cameraZoom->MaxZoomValue / zoom));
    // Fired last, since the listeners read the rectangle and the cached size set above.
    OnFitted.Fire();
}

Rect InteractableObjectCanvas::Measure(const Node& pose) const {
    Rect bounds;
    if (_boundsType == InteractableObjectCanvasUpdateBoundsType::SummaryBounds) {
        bounds = _targetBounds->GetObjectBoundsBySpriteRenderers(&pose).Local;
    } else if (_boundsType == InteractableObjectCanvasUpdateBoundsType::TargetBounds) {
        const Rect signedBounds = _targetBounds->GetTargetObjectBoundsBySpriteRenderer(_target->GetNode()).Local;
        // A size can come out negative here. One of (-2, 1) becomes (2, 1) about the same center.
        bounds = Rect::FromCenter(signedBounds.Center(), glm::abs(signedBounds.Size()));
    }
    // A size that is infinite or NaN would spread to the rectangle and all that is placed by it,
    // so an empty one takes its place.
    return IsFinite(bounds.Size()) ? bounds : Rect();
}

Vec2 InteractableObjectCanvas::GetObjectBoundPositionAtDirection(EnumDirection direction) const {
    if (!_target) {
        return {};
    }
    // Width and height lie along the rectangle's own axes, however it is turned.
    const Node& rectangle = BaseRectTransform->GetNode();
    // The direction is the object's own, so on a mirrored object right points to the left of the
    // screen.
    const Vec2 outwards = Normalized(PoseNodeOf(*_target).TransformVector(CastToVector2(direction)));
    // From the middle of an unturned rectangle of 200 by 100, right leads 100 units aside and up
    // leads 50 units upwards.
    return rectangle.TransformPoint(rectangle.InverseTransformDirection(outwards) * BaseRectTransform->Size() / 2.0f);
}

}  // namespace plonx
