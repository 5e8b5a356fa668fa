/*
 * Turns the two input vectors, MoveDirection and LookDirection, into motion of the saucer's
 * physics body. Each fixed step shifts the node by the bob, turns the body toward the aim and
 * steers its velocity; LateUpdate then places the camera target from the result. The body comes
 * from a physics controller that Start looks up, and without it neither step does anything. Firing
 * goes to the ray that CurrentRayType names, so SetCurrentRayType decides where later
 * SetIsShooting calls land.
 */
#include "game/content/saucer/ufo_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/body.h"
#include "game/content/saucer/carrier_controller.h"
#include "game/content/saucer/ray_controllers.h"
#include "game/locations/camera/camera_zoom.h"
#include "game/objects/physics/objects_physics_controller.h"

namespace plonx {

namespace {

// Compared with a squared length, so vectors shorter than 0.00001 count as zero.
constexpr float ZeroSquared = 1e-10f;

bool IsZero(Vec2 v) {
    return LengthSquared(v) < ZeroSquared;
}

/// The angle between the two, signed as the turn from `from` toward `to`, + when none.
float SignedAngleBetween(Vec2 from, Vec2 to) {
    const float lengths = Length(from) * Length(to);
    if (lengths < 1e-15f) {
        return 0;
    }
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp. From (0,
    // -1) to (1, 0) the dot product is 0 and the angle 90; the cross product is 1, so the sign
    // stays positive.
    const float angle = std::acos(std::clamp(Dot(from, to) / lengths, -1.f, 1.f)) * 180 / Pi;
    return Cross(from, to) < 0 ? -angle : angle;
}

}  // namespace

Body* UfoController::Rb() const {
    return _objectsPhysicsController ? _objectsPhysicsController->Rigidbody() : nullptr;
}

void UfoController::SetIsShooting(bool value) {
    if (CurrentRayType == RayType::None) {
        return;
    }
    BaseRayController* ray = CurrentRayType == RayType::Magnetic
                                 ? static_cast<BaseRayController*>(_magneticRayControler.Get())
                                 : static_cast<BaseRayController*>(_deathRayController.Get());
    if (ray) {
        ray->SetIsShooting(value);
    }
    _isShooting = value;
}

bool UfoController::IsCarrierEnabled() const {
    return _carrierController && _carrierController->GetNode().IsActiveSelf();
}

void UfoController::SetIsCarrierEnabled(bool enabled) {
    if (_carrierController) {
        _carrierController->GetNode().SetActive(enabled);
    }
}

void UfoController::SetCurrentRayType(RayType rayType) {
    if (_magneticRayControler) {
        _magneticRayControler->SetEnabled(rayType == RayType::Magnetic);
    }
    if (_deathRayController) {
        _deathRayController->SetEnabled(rayType == RayType::Death);
        if (rayType == RayType::None) {
            // Through its disabled state, which stops it firing: its hatch and light go on working.
            _deathRayController->SetEnabled(true);
        }
    }
    if (_hatchLaserRenderer) {
        _hatchLaserRenderer->SetSprite(rayType == RayType::None ? _noWeaponSprite : _laserSprite);
    }
    CurrentRayType = rayType;
}

void UfoController::Construct(Container& container) {
    BaseObjectComponent::Construct(container);
    _cameraZoom = container.TryResolve<CameraZoom>();
}

void UfoController::Start() {
    // Once detached, the target no longer turns with the saucer nor goes away with it, so
    // OnDestroy has to destroy it explicitly.
    if (_cameraFollowTarget) {
        _cameraFollowTarget->SetParent(nullptr);
    }
    BaseComponentsKeeper* keeper = Keeper().Get();
    _objectsPhysicsController =
        keeper ? keeper->TryToGetFirstComponentOfTypeInRoot<ObjectsPhysicsController>(true) : nullptr;
    if (_objectsPhysicsController) {
        _objectsPhysicsController->ChangeGravityEnabledState(false);
    }
    Blink();
    if (_magneticRayControler) {
        _magneticRayControler->SetIsShooting(false);
    }
    if (_deathRayController) {
        _deathRayController->SetIsShooting(false);
    }
}

void UfoController::OnDestroy() {
    if (_cameraFollowTarget) {
        _cameraFollowTarget->Destroy();
    }
    BaseObjectComponent::OnDestroy();
}

Routine UfoController::Blink() {
    while (true) {
        if (_renderer && (!IsZero(LookDirection) || !IsZero(MoveDirection))) {
            _renderer->FlipX = !_renderer->FlipX;
        }
        // The floor of one fixed step keeps an interval of zero or less from flipping the hull
        // without a pause.
        co_await Seconds(std::max(_flipTimeInterawal, Time::FixedStep()));
    }
}

void UfoController::FixedUpdate() {
    Body* body = Rb();
    if (!body) {
        return;
    }
    const float t = static_cast<float>(Time::Now());
    const float dt = Time::FixedStep();

    // Only the change of the sine since the last step is added, so the bob swings about the flight
    // path and does not pile up. At a height of 0.1, a sine going from 0 to 0.5 lifts the node by
    // 0.05, and its return to 0 takes the same 0.05 off.
    const float bob = _yoyoMaxVelocityChange * std::sin(t * _yoyoInterval);
    Node& node = body->GetNode();
    node.SetPosition(node.Position() + Vec2(0, bob - _prevYDelta));
    _prevYDelta = bob;

    const bool isAiming = !IsZero(LookDirection);
    float roll = 0;
    float rate = _emptyControlAngulartStabilizationSpeed;
    if (!isAiming) {
        const float a = _rotationAnimationAngel;
        const float p = _rotationAnimationPeriod;
        // The sine is mapped to 0..1 and then to -a..a: with a = 3, sines of -1, 0 and 1 give
        // rolls of -3, 0 and 3 degrees.
        roll = -a + 2 * a * Clamp01((std::sin(p * t + p / 2) + 1) / 2);
    } else {
        // Measured from straight down, so aiming along (1, -1) asks for 45 degrees, which the
        // clamp below cuts to its limit.
        roll = SignedAngleBetween({0, -1}, LookDirection);
        const float c = _rotationMinSpeedCoefficient;
        // A weak aim turns more slowly, but never below the share c. With c = 0.3 and a speed of
        // 60, a half-pushed stick gives (0.3 + 0.7 * 0.5) * 60 = 39 degrees a second.
        rate = (c + (1 - c) * std::min(Length(LookDirection), 1.f)) * _angulartStabilizationSpeed;
    }
    const Vec2 velocity = body->Velocity();
    // The clamp covers the aim alone and the flight tilt is added after it: with the defaults,
    // flying left at full speed adds 4 degrees, so the target can reach 19. A top speed of zero
    // drops the tilt instead of dividing by it.
    const float target = std::clamp(roll, -_rotationAngelClamp, _rotationAngelClamp) -
                         _flightRollDegrees * (_maxSpeed != 0 ? velocity.x / _maxSpeed : 0);
    body->MoveRotation(MoveTowardsAngle(body->Rotation(), target, rate * dt));

    const float change = std::abs(_acceleration * dt);
    Vec2 flight{MoveTowards(velocity.x, _maxSpeed * MoveDirection.x, change),
                MoveTowards(velocity.y, _maxSpeed * MoveDirection.y, change)};
    // The axes approach their targets separately, so a diagonal could reach (10, 10), about 14
    // long; this trims it back to the top speed.
    body->SetVelocity(ClampLength(flight, _maxSpeed));

    // Both rays are told, not just the chosen one, so a ray that is switched to already knows
    // whether the player is aiming.
    for (BaseRayController* ray : {static_cast<BaseRayController*>(_magneticRayControler.Get()),
                                   static_cast<BaseRayController*>(_deathRayController.Get())}) {
        if (ray) {
            ray->SetIsShotButtonTouching(isAiming);
        }
    }
}

void UfoController::LateUpdate() {
    Body* body = Rb();
    if (!_cameraFollowTarget || !body) {
        return;
    }
    float share = 0;
    // Equal borders would divide by zero; the share then stays 0 and the height is the x value.
    // With borders 5 and 15, a zoom of 10 gives a share of 0.5, and heights of 2 and 4 give 3.
    if (_cameraZoom && _cameraZoom->MinZoomBorders != _cameraZoom->MaxZoomValue) {
        share = Clamp01((_cameraZoom->CurrentZoom() - _cameraZoom->MinZoomBorders) /
                        (_cameraZoom->MaxZoomValue - _cameraZoom->MinZoomBorders));
    }
    const float t = static_cast<float>(Time::Now());
    const float height =
        _minMaxZoomAdditionalRange.x + share * (_minMaxZoomAdditionalRange.y - _minMaxZoomAdditionalRange.x);
    _cameraFollowTarget->SetPose(
        body->GetNode().Position() + Vec2(0, height - _yoyoMaxVelocityChange * std::sin(t * _yoyoInterval)), 0);
}

}  // namespace plonx
