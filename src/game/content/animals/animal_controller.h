#pragma once

#include <vector>

#include "engine/render/renderers/sprite_renderer.h"
#include "game/content/animals/animal.h"
#include "game/objects/components/base_object_component.h"

namespace plonx {

class AbstractObjectFlipper;
class ObjectScaleController;
class ObjectStabilizer;
class ObjectTemperatureController;
class ObjectsPhysicsController;
class RagdollWeapon;

/// The way an animal walks while it is not mirrored.
enum class DefaultDirection { Right = 0, Left = 1 };

/// The push of an animal grows with its size, one resize late: see `ScaledByResize`.
class AnimalSizeRule {
public:
    /// The authored value, which the rule multiplies.
    float Start = 0;

    /// The value for the size that the scale controller is about to apply, or `current` when it stays as it is.
    float ScaledByResize(const ObjectScaleController& scale, const Node& animal, float current) const;

    static constexpr float _scaleCoeficient = 5.0f;
};

/// An animal that walks along the ground its facing way while its walk frames cycle, kept upright by a stabilizer.
/// Nothing of it is saved: a loaded animal stands.
class AnimalController final : public BaseObjectComponent, public IAnimalController {
public:
    /// Mirrored, the animal walks the other way.
    Ref<AbstractObjectFlipper> _objectFlipper;
    Ref<ObjectStabilizer> _objectStabilizer;
    /// When set, a character that takes the animal in hand sets it walking.
    Ref<RagdollWeapon> _ragdollWeapon;
    Ref<ObjectsPhysicsController> _physicsController;
    /// Shown while it stands, when set.
    SpritePtr _idleSprite;
    Ref<SpriteRenderer> _spriteRenderer;
    /// The walk frames. The first stands in for the idle sprite.
    std::vector<SpritePtr> _sprites;
    /// The push in a second, added as a force a step at a time.
    float _force = 0.25f;
    /// Seconds a walk frame.
    float _animationSpeed = 0.5f;
    /// No push at this speed or above.
    float _maxSpeed = 0.5f;
    DefaultDirection _direction = DefaultDirection::Right;
    /// Set, it pushes only while the ground is under it.
    bool _dontStabilizeInAir = false;
    float _groundCheckDistance = 1;
    float _goundCheckRadius = 1;

    Animations CurrentAnimation() const { return _currentAnimation; }
    float Force() const { return _force; }
    /// Its burning has come to half.
    bool IsBurned() const;
    bool IsGrounded() const;

    void PlayAnimation(Animations animation) override;

    void Validate() override;

private:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    void Walk();
    void GoIdle();
    Routine WalkLoop();
    void ApplySizeRule();

    Animations _currentAnimation = Animations::None;
    Routine _walkLoop;
    std::size_t _currentIndex = 0;
    AnimalSizeRule _sizeRule;
    std::vector<Ref<Collider>> _ownColliders;
    Ref<ObjectScaleController> _scaleController;
    Ref<ObjectTemperatureController> _temperatureController;
};

/// An animal that hovers at a fixed height over whatever lies below it, and drifts its facing way while its wings beat.
/// With nothing below within its cast, it falls.
class FlyingAnimalController final : public BaseObjectComponent, public IAnimalController {
public:
    Ref<SpriteRenderer> _spriteRenderer;
    /// The first is also its idle frame.
    std::vector<SpritePtr> _flySprites;
    Ref<AbstractObjectFlipper> _objectFlipper;
    Ref<ObjectsPhysicsController> _physicsController;
    float _animationSpeed = 0.5f;
    /// The sideways push in a second.
    float _lateralSpeed = 0.5f;
    float _maxSpeed = 0.5f;
    float _goundCheckRadius = 1;
    /// The cast's length, and the height at which it hovers.
    float _groundCheckDistance = 2;

    Animations CurrentAnimation() const { return _currentAnimation; }
    float LateralSpeed() const { return _lateralSpeed; }

    void PlayAnimation(Animations animation) override;

    void Validate() override;

private:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    Routine FlyLoop();
    void ApplySizeRule();

    Animations _currentAnimation = Animations::None;
    Routine _flyLoop;
    bool _hasFlown = false;
    std::size_t _currentIndex = 0;
    AnimalSizeRule _sizeRule;
    std::vector<Ref<Collider>> _ownColliders;
    Ref<ObjectScaleController> _scaleController;
};

}  // namespace plonx
