#pragma once

namespace plonx {

class CameraFollowTarget;
class CameraTargetFollower;

/// Makes the scene's camera keep an object in view.
class ICameraFollowController {
public:
    virtual ~ICameraFollowController() = default;

    /// What the view is locked onto, or null.
    virtual CameraFollowTarget* FollowTarget() const = 0;
    virtual plonx::CameraTargetFollower& CameraTargetFollower() = 0;
    /// Locks the view onto the target. Panning stays blocked until `DisableFollowingTarget`, even if the target goes.
    virtual void EnableFollowingTarget(CameraFollowTarget* target) = 0;
    /// Centres the view on the target once, whatever the borders. Null does nothing.
    virtual void TakeAimAtTheTarget(CameraFollowTarget* target) = 0;
    virtual void DisableFollowingTarget() = 0;
    /// A note that a window has taken the camera over. The camera itself pays it no heed.
    virtual bool HasGlobalBlock() const = 0;
    virtual void SetHasGlobalBlock(bool hasBlock) = 0;
};

}  // namespace plonx
