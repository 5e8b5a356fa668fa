#pragma once

#include "game/input_ui/touch/input_data.h"
#include "game/locations/camera/camera_follow_controller.h"
#include "game/locations/camera/camera_target_follower.h"

namespace engine {
class Camera;
}

namespace plonx {

class CameraZoom;
class InteractionMergeManager;
struct IntersectionsData;

/// Pans the view with a finger on empty space, keeps it inside the location, and locks it onto objects.
/// It moves its own node, the camera's mount. The camera sits on a child, so that a shake never shifts the true
/// position.
class CameraMovement final : public Component, public ICameraFollowController {
public:
    /// The size of the rectangle around the world's origin that the view stays inside.
    Vec2 scrollBorders;
    float _speed = 0.01f;
    Ref<Camera> targetCamera;

    void Setup(Vec2 locationSize, Vec2 cameraStartPosition);
    /// Goes as near as the borders allow. A view that is larger than they are is held in the middle.
    void SecureMovePosition(Vec3 targetPosition);
    void Secure2DMovePosition(Vec2 targetPosition) { SecureMovePosition({targetPosition, CurrentPos().z}); }
    /// Ignores the borders.
    void MoveTo(Vec3 position);

    Vec3 CurrentPos() const { return {GetNode().Position(), GetNode().Z()}; }
    /// Half the view's width and height, in world units.
    float GetCameraSizeX() const;
    float GetCameraSizeY() const;
    bool IsBlockedByFunctions() const;

    CameraFollowTarget* FollowTarget() const override { return _followTarget.Get(); }
    plonx::CameraTargetFollower& CameraTargetFollower() override { return _follower; }
    void EnableFollowingTarget(CameraFollowTarget* target) override;
    void TakeAimAtTheTarget(CameraFollowTarget* target) override;
    void DisableFollowingTarget() override;
    bool HasGlobalBlock() const override;
    void SetHasGlobalBlock(bool hasBlock) override;

private:
    void Construct(Container& container) override;
    void LateUpdate() override;

    void TryMovement(const InputDataPtr& finger, const IntersectionsData& intersections);
    void StopMovement() { _allowMove = false; }
    void Move(const InputDataPtr& finger);

    Ref<CameraZoom> _cameraZoom;
    InteractionMergeManager* _mergeManager = nullptr;
    plonx::CameraTargetFollower _follower{*this};
    Ref<CameraFollowTarget> _followTarget;
    /// Whether the gesture under way began on empty space.
    bool _allowMove = false;
};

}  // namespace plonx
