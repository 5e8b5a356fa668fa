/*
 * Tweens the camera's orthographic size while a routine draws the mount towards a node, step by
 * step. A new follow stops the routine of the old one, and a glide ends by itself once its target
 * is gone.
 */
#include "game/locations/camera/camera_target_follower.h"

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "game/locations/camera/camera_movement.h"

namespace plonx {

namespace {

constexpr float ZoomSeconds = 1;

float UnscaledFixedStep() {
    // A step of 0.01 at a time scale of 0.5 counts as 0.02. At a scale of 0 the division is
    // impossible, so the default step stands in.
    return Time::Scale() > 0 ? Time::FixedStep() / Time::Scale() : Time::DefaultFixedStep;
}

}  // namespace

void CameraTargetFollower::FollowCameraToTarget(Node& target, Vec3 followOffset, float followingSpeed,
                                                float orthographicSize) {
    Camera* camera = &*_movement.targetCamera;
    Tween::To(
        camera, "OrthographicSize", [camera] { return camera->OrthographicSize; },
        [camera](float size) { camera->OrthographicSize = size; }, orthographicSize, ZoomSeconds);
    TryStopFollowingTarget();
    Glide(target, followOffset, followingSpeed);
}

Routine CameraTargetFollower::Glide(Ref<Node> target, Vec3 offset, float speed) {
    while (target) {
        const Vec3 position = _movement.CurrentPos();
        const Vec3 goal = Vec3(target->Position(), position.z) + offset;
        // Each step covers a share of the distance left, so the glide slows down as it nears the
        // goal.
        _movement.MoveTo(Lerp(position, goal, speed * UnscaledFixedStep()));
        co_await NextFixedStep();
    }
}

}  // namespace plonx
