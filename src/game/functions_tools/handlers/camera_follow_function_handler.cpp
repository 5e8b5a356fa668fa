/*
 * Locks the camera onto one target at a time and watches that target's root object for its end.
 * Each change releases the old lock before taking a new one, and a destroyed object hands the lock
 * to its fallback by the same two steps, so fallbacks can follow one another.
 */
#include "game/functions_tools/handlers/camera_follow_function_handler.h"

#include "game/functions_tools/functions/object_lookup.h"
#include "game/locations/camera/camera_follow_controller.h"
#include "game/objects/behaviours/camera_follow_target.h"
#include "game/objects/object_controller.h"

namespace plonx {

bool CameraFollowFunctionHandler::GetCurrentFunctionStateAtTargetObject(const CameraFollowToggleFunctionData&,
                                                                        InteractableObject* target) {
    const CameraFollowTarget* followed = _cameraFollowController.FollowTarget();
    // Without the null check, an object with no follow target would match a camera that follows
    // nothing, and count as on.
    return followed && followed == FirstInObject<CameraFollowTarget>(target);
}

void CameraFollowFunctionHandler::HandleFunctionInternal(InteractableObject* invoker) {
    // Asked before the release, as the answer depends on what the camera follows now. A second run
    // on the same object therefore only lets go.
    const bool wasFollowed = IsOnAt(invoker);
    DisableFollowTarget();
    if (!wasFollowed) {
        EnableFollowTarget(FirstInObject<CameraFollowTarget>(invoker));
    }
}

// The camera stays locked even when its target has gone, so whatever it follows is watched, a fallback too.
void CameraFollowFunctionHandler::EnableFollowTarget(CameraFollowTarget* target) {
    // A fallback may be missing or on its way out as well, and the camera then stays released.
    if (!target || target->IsBeingDestroyed()) {
        return;
    }
    _cachedObjectController = target->FindAtRoot<ObjectController>();
    if (_cachedObjectController) {
        _cachedObjectController->OnDestroyed.Subscribe(this, &CameraFollowFunctionHandler::OnFollowedObjectDestroyed);
    }
    _cameraFollowController.EnableFollowingTarget(target);
}

void CameraFollowFunctionHandler::DisableFollowTarget() {
    _cameraFollowController.DisableFollowingTarget();
    if (ObjectController* followed = std::exchange(_cachedObjectController, nullptr).Get()) {
        // Otherwise the end of an object left earlier would release whatever is followed by then.
        followed->OnDestroyed.Unsubscribe(this);
    }
}

void CameraFollowFunctionHandler::OnFollowedObjectDestroyed() {
    const CameraFollowTarget* followed = _cameraFollowController.FollowTarget();
    // Fetched before the release, while the controller still names the followed target.
    CameraFollowTarget* fallback = followed ? followed->Fallback.Get() : nullptr;
    DisableFollowTarget();
    EnableFollowTarget(fallback);
}

}  // namespace plonx
