#pragma once

#include "game/common/prelude.h"

namespace plonx {

class CameraMovement;

/// Glides the camera towards a target while it zooms to a given size. The location's borders do not hold it back.
class CameraTargetFollower final : public Object {
public:
    explicit CameraTargetFollower(CameraMovement& movement) : _movement(movement) {}

    /// Replaces the glide that is under way. It moves with the physics steps, and so stands still in a pause.
    void FollowCameraToTarget(Node& target, Vec3 followOffset, float followingSpeed, float orthographicSize);
    void TryStopFollowingTarget() { StopRoutines(); }

private:
    Routine Glide(Ref<Node> target, Vec3 offset, float speed);

    CameraMovement& _movement;
};

}  // namespace plonx
