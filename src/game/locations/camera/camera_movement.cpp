/*
 * Pans the camera's mount with a finger and locks it onto a followed object. A finger that goes
 * down on no object opens a pan, its moves shift the node, and lifting a finger closes it.
 * Following takes over through the shared merge manager: while its action is registered, moves are
 * ignored, and LateUpdate copies the target's position instead. Setup and pans go through the
 * clamp in SecureMovePosition, while MoveTo and following bypass it.
 */
#include "game/locations/camera/camera_movement.h"

#include "engine/injection/container.h"
#include "engine/render/camera.h"
#include "game/input_ui/touch/input_handler.h"
#include "game/input_ui/touch/interaction_merge_manager.h"
#include "game/input_ui/touch/intersection_handler.h"
#include "game/locations/camera/camera_zoom.h"
#include "game/objects/behaviours/camera_follow_target.h"

namespace plonx {

namespace {

/// Shared by the cameras of all scenes.
struct GlobalBlock {
    bool HasBlockMovement = false;
};

}  // namespace

void CameraMovement::Construct(Container& container) {
    container.Fill(_mergeManager);
    _cameraZoom = container.Resolve<CameraZoom>();
    container.Resolve<IntersectionHandler>().OnPointerDownIntersectionsData.Subscribe(this,
                                                                                      &CameraMovement::TryMovement);
    auto& input = container.Resolve<InputHandler>();
    input.OnFingerUp.Subscribe(this, &CameraMovement::StopMovement);
    input.OnFingerMove.Subscribe(this, &CameraMovement::Move);
}

void CameraMovement::Setup(Vec2 locationSize, Vec2 cameraStartPosition) {
    scrollBorders = locationSize;
    Secure2DMovePosition(cameraStartPosition);
}

void CameraMovement::SecureMovePosition(Vec3 targetPosition) {
    // How far the centre may stray from the origin: half the location less half the view. With
    // borders 100 wide, a half-height of 10 and an aspect of 2, x runs from -30 to 30. A view
    // larger than the borders would give a negative limit and so reversed bounds for the clamp,
    // which is why it is raised to 0.
    const Vec2 limit = glm::max(scrollBorders / 2.0f - Vec2(GetCameraSizeX(), GetCameraSizeY()), Vec2(0));
    MoveTo({Clamp(targetPosition.x, -limit.x, limit.x), Clamp(targetPosition.y, -limit.y, limit.y), targetPosition.z});
}

void CameraMovement::MoveTo(Vec3 position) {
    GetNode().SetPosition(Vec2(position));
    GetNode().SetZ(position.z);
}

float CameraMovement::GetCameraSizeX() const {
    return targetCamera->Aspect() * GetCameraSizeY();
}

float CameraMovement::GetCameraSizeY() const {
    return targetCamera->OrthographicSize;
}

bool CameraMovement::IsBlockedByFunctions() const {
    return _mergeManager->HasBlock(FunctionBlockersFlags::BlockCameraMove);
}

void CameraMovement::TryMovement(const InputDataPtr& /*finger*/, const IntersectionsData& intersections) {
    // Each finger that goes down decides anew, so a second finger on an object stops a pan that
    // the first one began.
    _allowMove = intersections.Objects.empty();
}

void CameraMovement::Move(const InputDataPtr& finger) {
    using enum InteractionMergeManager::InteractionCode;
    if (!_allowMove || IsBlockedByFunctions() ||
        _mergeManager->HasInteractionKeys({Selection, CameraZoom, Following, ObjectRotation})) {
        return;
    }
    // At half of MaxZoomValue the same drag moves the camera half as far, which keeps the pan in
    // step with what the view shows. The delta is subtracted because the camera must go against
    // the finger for the world to go along with it.
    const float zoomRatio = GetCameraSizeY() / _cameraZoom->MaxZoomValue;
    Secure2DMovePosition(GetNode().Position() - finger->MoveDelta * (zoomRatio * _speed * Time::UnscaledDelta()));
}

void CameraMovement::EnableFollowingTarget(CameraFollowTarget* target) {
    // The old following is ended first, so that its action is closed before a new one is added.
    if (_followTarget) {
        DisableFollowingTarget();
    }
    _followTarget = target;
    _mergeManager->AddAction(InteractionCode::Following);
    TakeAimAtTheTarget(target);
}

void CameraMovement::TakeAimAtTheTarget(CameraFollowTarget* target) {
    if (target) {
        GetNode().SetPosition(target->GetNode().Position());
    }
}

void CameraMovement::DisableFollowingTarget() {
    _followTarget = nullptr;
    _mergeManager->EndAction(InteractionCode::Following);
}

void CameraMovement::LateUpdate() {
    // The target is drawn between its last two steps, and would judder in a view that moved only with the steps.
    if (_followTarget && Time::Scale() > 0) {
        GetNode().SetPosition(_followTarget->GetNode().DrawPosition());
    }
}

bool CameraMovement::HasGlobalBlock() const {
    return PerRun<GlobalBlock>().HasBlockMovement;
}

void CameraMovement::SetHasGlobalBlock(bool hasBlock) {
    PerRun<GlobalBlock>().HasBlockMovement = hasBlock;
}

}  // namespace plonx
