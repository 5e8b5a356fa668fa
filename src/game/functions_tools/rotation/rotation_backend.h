#pragma once

#include "game/common/prelude.h"

namespace plonx {

class ObjectsPhysicsController;

/// Whatever is turning an object, as the rotate panel sees it.
class IRotationBackend {
public:
    /// The object's new angle, from -180 to 180.
    Event<float> OnTargetRotationChanged;

    virtual ~IRotationBackend() = default;
};

/// One way of turning an object by a finger that circles it. Points are on the screen, and angles in degrees.
class IRotationBackendStrategy {
public:
    virtual ~IRotationBackendStrategy() = default;

    virtual bool ShowRotationPanel() const = 0;

    /// Null once the object has gone.
    virtual ObjectsPhysicsController* Target() const = 0;
    virtual float StartAngle() const = 0;
    virtual Vec2 StartPointerPosition() const = 0;

    virtual void Enable(ObjectsPhysicsController& target, Vec2 startPointerPosition, float startAngle) = 0;

    /// It may be called while the strategy is not enabled.
    virtual void Disable() = 0;
    virtual void UpdateRotation(Vec2 pointerPosition) = 0;
};

}  // namespace plonx
