#pragma once

#include "engine/animation/tween.h"
#include "engine/physics/body.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics.h"
#include "engine/render/particles/particle_system.h"
#include "game/content/lights/flash_light.h"

namespace plonx {

/// A lamp with a live flame, which flickers and heats. It lights itself when it is placed, and goes out when the flame
/// is touched, or when it tips over or moves too fast. It sits on the flame zone's node.
class CandleLight final : public FlashLight, public ContactListener {
public:
    Ref<Body> _rb;
    /// The flame's node.
    Ref<Node> _spriteRendererTransform;
    Ref<ParticleSystem> _smokeParticleSystem;
    /// The flame zone.
    Ref<Collider> _triggerCollider;
    /// What may keep the flame from lighting.
    QueryFilter _overlapFilter = QueryFilter::Solid();
    /// The heating zone, on a node of its own.
    Ref<Component> _temperatureChanger;

    void ChangeActivatedState(bool state) override;
    void OnTriggerEnter(Collider&) override { ChangeActivatedState(false); }

private:
    static constexpr float _animationDuration = 1;
    static constexpr float _maxSpeed = 10;

    void Awake() override;
    void Start() override { ChangeActivatedState(true); }
    void Update() override;

    bool IsSmothered() const;
    void AnimateCandle(bool state);
    void Flicker(Node& flame) const;

    Vec2 _flameRest;
};

}  // namespace plonx
