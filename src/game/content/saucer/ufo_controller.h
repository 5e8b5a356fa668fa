#pragma once

#include "engine/render/renderers/sprite_renderer.h"
#include "game/objects/components/base_object_component.h"

namespace plonx {

class CameraZoom;
class CarrierController;
class DeathRayController;
class MagneticRayController;
class ObjectsPhysicsController;

/// The flying saucer: flies without gravity where `MoveDirection` points, rolls toward `LookDirection`, bobs, and fires
/// the chosen one of its two rays. Keeps a camera target above itself that ignores the bob.
class UfoController final : public BaseObjectComponent {
public:
    enum class RayType { Death = 0, Magnetic = 1, None = 2 };

    Ref<MagneticRayController> _magneticRayControler;
    Ref<DeathRayController> _deathRayController;
    Ref<CarrierController> _carrierController;
    /// The hull, mirrored back and forth while the saucer is steered.
    Ref<SpriteRenderer> _renderer;
    /// Degrees at full horizontal speed.
    float _flightRollDegrees = 4;
    float _flipTimeInterawal = 0.5f;
    float _acceleration = 10;
    float _maxSpeed = 10;
    /// The bob's angular frequency, radians a second.
    float _yoyoInterval = 2;
    /// The bob's height.
    float _yoyoMaxVelocityChange = 0.1f;
    /// Degrees a second toward the aim at full stick.
    float _angulartStabilizationSpeed = 60;
    float _emptyControlAngulartStabilizationSpeed = 180;
    float _rotationAngelClamp = 15;
    float _rotationAnimationAngel = 3;
    float _rotationAnimationPeriod = 5;
    float _rotationMinSpeedCoefficient = 0.3f;
    /// The camera target's height above the saucer at the least zoom (x) and the greatest (y).
    Vec2 _minMaxZoomAdditionalRange{0, 0};
    Ref<Node> _cameraFollowTarget;
    SpritePtr _laserSprite;
    SpritePtr _noWeaponSprite;
    Ref<SpriteRenderer> _hatchLaserRenderer;

    /// The wanted flight direction and the aim, each of length up to 1.
    Vec2 MoveDirection{0, 0};
    Vec2 LookDirection{0, 0};
    RayType CurrentRayType = RayType::Death;

    Body* Rb() const;

    bool IsShooting() const { return _isShooting; }
    /// Refused while no ray is chosen.
    void SetIsShooting(bool value);

    bool IsCarrierEnabled() const;
    void SetIsCarrierEnabled(bool enabled);

    /// Enables the ray of that type alone. With None the death ray stays enabled, unable to fire.
    void SetCurrentRayType(RayType rayType);

private:
    void Construct(Container& container) override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    Routine Blink();

    CameraZoom* _cameraZoom = nullptr;
    Ref<ObjectsPhysicsController> _objectsPhysicsController;
    float _prevYDelta = 0;
    bool _isShooting = false;
};

}  // namespace plonx
