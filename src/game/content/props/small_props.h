#pragma once

#include "game/objects/components/base_object_component.h"

namespace plonx {

class DamageZoneTrigger;

/// Switches on every activatable part of its object when something enters its zone. Nothing here switches them off.
class ActivateTrigger final : public BaseObjectComponent {
public:
    Ref<DamageZoneTrigger> _damageZone;
    /// Off, colliders that are triggers themselves are ignored.
    bool _detectTrigger = false;
    /// Off, objects of this object's catalogue entry are ignored.
    bool _selfDetection = false;

private:
    void Start() override;
    void OnEntered(Collider& other);
    bool IsOfOwnKind(const Collider& other);
};

/// Turns a body at a constant rate, in degrees a second, counter-clockwise when positive.
class ObjectRotator final : public Component {
public:
    float _speed = 0;
    Ref<Body> _rigidbody;

private:
    void FixedUpdate() override;
};

}  // namespace plonx
