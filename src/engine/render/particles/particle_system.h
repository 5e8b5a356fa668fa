#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/render/particles/color_gradient.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/textures/sprite.h"

namespace engine {

class Collider;

/// A value that each particle draws at random between two bounds. One number makes it fixed.
struct RandomRange {
    constexpr RandomRange(float value = 0) : Min(value), Max(value) {}
    constexpr RandomRange(float min, float max) : Min(min), Max(max) {}

    float Min;
    float Max;
};

struct ParticleBurst {
    int Count = 0;
    /// Seconds into each cycle.
    float Time = 0;
};

struct Particle {
    /// In the world, or in the node's space for a system that is not in `WorldSpace`.
    Vec2 Position;
    Vec2 Velocity;
    engine::Color Color;
    float Size = 0;
    float Rotation = 0;
    float Spin = 0;
    float Age = 0;
    float Lifetime = 0;
    bool IsInTrigger = false;
};

/// Emits, moves and draws many small sprites, on game time. Its fields may be changed at any time.
class ParticleSystem final : public Renderer {
public:
    ParticleSystem() : Renderer(MayDrawInWorldSpace{}) {}
    /// Null draws discs.
    SpritePtr Sprite;
    /// Whether it plays each time it is enabled. Disabling it always stops and clears it.
    bool PlayOnEnable = false;
    /// The length of one cycle of emission in seconds, and whether that repeats.
    float Duration = 1;
    bool Loop = false;
    /// Whether a looping system starts as if it had long been playing.
    bool Prewarm = false;
    /// Whether its node is destroyed once it has played and the last particle has gone.
    bool DestroyWhenDone = false;
    /// Particles each second.
    float Rate = 0;
    std::vector<ParticleBurst> Bursts;
    int MaxParticles = 1000;

    /// Particles are born in a box of this size around the node, grown by the radius. Both scale with the node.
    Vec2 Area;
    float Radius = 0;
    /// They leave at this angle in the node's space, in a fan that is `Spread` degrees wide.
    float Direction = 90;
    float Spread = 360;
    RandomRange Speed = 1;
    RandomRange Lifetime = 1;
    /// The length of the sprite's longer side.
    RandomRange Size = 0.05f;
    /// In degrees, and degrees each second.
    RandomRange Rotation;
    RandomRange Spin;
    /// With a second colour each particle takes one at random between the two.
    Color StartColor;
    std::optional<Color> OtherStartColor;

    /// Multiply a particle's colour and size as its life runs from 0 to 1. Without keys they change nothing.
    ColorGradient ColorOverLife;
    Curve SizeOverLife;
    /// The share of the world's gravity that pulls them.
    float GravityModifier = 0;
    /// An acceleration along the world's axes.
    Vec2 Force;
    /// How fast they lose speed, as a share of it each second.
    float Drag = 0;
    float SimulationSpeed = 1;
    /// Above 0, a particle's x axis points along its motion, longer by the distance it covers in this many seconds.
    float Stretch = 0;
    /// Whether particles stay behind in the world, in world units, or move and scale with the node.
    bool WorldSpace = true;

    /// The colliders that particles are tested against, and whether entering one ends a particle.
    std::vector<Ref<Collider>> Triggers;
    bool DieInTrigger = false;
    /// Particles end where they meet a solid collider on one of these layers, as drops do on the ground.
    LayerMask StopAt = 0;
    /// Raised at most once a frame, with the particles that have just entered a trigger, in world space.
    Event<std::span<const Particle>> OnTriggerEntered;

    /// Starts a cycle, here and in the systems below this node. A looping system that is playing carries on.
    void Play();
    /// Ends emission, here and in the systems below this node. Live particles run their course.
    void Stop();
    void Clear() { _particles.clear(); }
    /// Adds particles at once, whether or not it is playing.
    void Emit(int count);
    /// Takes the node away from its parent, so that the effect survives the object that it is on. It finishes
    /// what it is playing without looping, and then destroys the node.
    void Outlive();

    /// From `Play` until `Stop`, or until its last cycle and last particle have ended.
    bool IsPlaying() const { return _isPlaying; }
    std::span<const Particle> Particles() const { return _particles; }

    Rect LocalBounds() const override;
    void Draw(DrawList& list, const Affine& transform, const engine::Material& material) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void PrefetchForHooks(Hook hook) const override;
    bool DrawsInWorldSpace() const override { return WorldSpace; }
    /// Most things carry flames that are never lit.
    bool IsDormant() const override { return !_hasPlayed; }

private:
    std::vector<ParticleSystem*> SelfAndBelow();
    void MarkPlayed();
    void Begin();
    void EndEmission();
    void WarmUp();
    void Simulate(float seconds);
    void Move(float seconds);
    void RunCycle(float seconds);
    void EmitAlongPath(int count, Vec2 from);
    Particle NewParticle(const Affine& emitter);
    RandomSource& Dice();
    float Pick(RandomRange range);
    void TestTriggers();
    void StopAtSolids();
    bool IsInsideTrigger(Vec2 point) const;
    bool IsSpent() const;
    Affine PoseOf(const Particle& particle, float size) const;

    std::vector<Particle> _particles;
    std::vector<Particle> _entered;
    /// Scratch for one frame's trigger test.
    std::vector<std::pair<const Collider*, Rect>> _triggerBounds;
    std::optional<RandomSource> _random;
    Vec2 _lastPosition;
    float _cycleTime = 0;
    float _owedParticles = 0;
    bool _isPlaying = false;
    bool _isEmitting = false;
    bool _isStarting = false;
    bool _hasPlayed = false;
};

}  // namespace engine
