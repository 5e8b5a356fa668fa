/*
 * Moves particles once a frame in the late hook and draws them as sprites. LateUpdate ages and
 * moves the live ones, emits what the cycle owes, removes those in solids and then tests triggers,
 * so a particle that a solid has ended reports no trigger in that step. Play and Stop set flags,
 * here and on systems in child nodes, for the next LateUpdate to act on. Positions are kept in the
 * space that DrawTransform converts from, so collider tests convert them first.
 */
#include "engine/render/particles/particle_system.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/prefetch.h"
#include "engine/core/time.h"
#include "engine/physics/colliders/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/drawing/draw_sprite.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

constexpr float WarmUpStep = 1.0f / 15;
// Floor for a cycle and for a lifetime, which keeps Draw from dividing an age by zero.
constexpr float LeastDuration = 0.01f;

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : SelfAndBelow()) {
        system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : SelfAndBelow()) {
        system->EndEmission();
    }
}

void ParticleSystem::Emit(int count) {
    MarkPlayed();
    EmitAlongPath(count, GetNode().DrawPosition());
}

void ParticleSystem::Outlive() {
    GetNode().SetParent(nullptr);
    for (ParticleSystem* system : SelfAndBelow()) {
        if (system->Loop) {
            system->EndEmission();
        }
    }
    DestroyWhenDone = true;
    // LateUpdate returns early for a system that has never played, so without this its node would
    // never be destroyed.
    MarkPlayed();
    // A system that is switched off would never notice that it is done.
    if (!GetNode().IsActiveSelf() || !IsEnabled()) {
        GetNode().Destroy();
    }
}

Rect ParticleSystem::LocalBounds() const {
    if (_particles.empty()) {
        return Rect::FromCenter(WorldSpace ? GetNode().Position() : Vec2{}, {});
    }
    Rect bounds = Rect::FromCenter(_particles.front().Position, {});
    float reach = 0;
    for (const Particle& particle : _particles) {
        bounds.Encapsulate(particle.Position);
        reach = std::max(reach, particle.Size + (Stretch > 0 ? Length(particle.Velocity) * Stretch : 0));
    }
    float growth = 1;
    for (const Curve::Key& key : SizeOverLife.Keys()) {
        growth = std::max(growth, key.Value);
    }
    return bounds.Expanded(reach * growth);
}

void ParticleSystem::Draw(DrawList& list, const Affine& transform, const engine::Material& material) {
    if (_particles.empty()) {
        return;
    }
    const SpritePtr sprite = Sprite ? Sprite : engine::Sprite::Disc();
    // The longer side becomes 1: a sprite of 2 by 1 units gives 1 by 0.5, which the pose then
    // scales by the particle's size.
    const Vec2 proportions = sprite->Size() / std::max(sprite->Size().x, sprite->Size().y);
    const SpriteLayout layout{.Area = Rect::FromCorner(-sprite->Pivot() * proportions, proportions)};

    Paint paint = material.ToPaint();
    for (const Particle& particle : _particles) {
        const float life = particle.Age / particle.Lifetime;
        const float size = particle.Size * (SizeOverLife.Keys().empty() ? 1 : SizeOverLife.Evaluate(life));
        const Affine pose = transform * PoseOf(particle, size);
        if (size <= 0 || !list.IsVisible(layout.Area, pose)) {
            continue;
        }
        paint.Tint = material.Color * particle.Color * ColorOverLife.Evaluate(life);
        DrawSprite(list, *sprite, layout, pose, paint);
    }
}

void ParticleSystem::OnEnable() {
    // Most things carry flames that are never lit, whose late hooks would only find that out.
    SetHookIdle(LateHook, !_hasPlayed);
    Renderer::OnEnable();
    if (PlayOnEnable) {
        Begin();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    EndEmission();
    Clear();
}

void ParticleSystem::LateUpdate() {
    if (!_hasPlayed) {
        return;
    }
    if (_isPlaying || !_particles.empty()) {
        if (std::exchange(_isStarting, false)) {
            WarmUp();
        }
        Simulate(Time::Delta() * SimulationSpeed);
        StopAtSolids();
        // Checked after solids have removed particles but before triggers do, so when the last one
        // dies in a trigger, playing ends a frame later.
        _isPlaying = _isPlaying && !IsSpent();
        TestTriggers();
    }
    if (DestroyWhenDone && IsSpent() && std::ranges::all_of(SelfAndBelow(), &ParticleSystem::IsSpent)) {
        GetNode().Destroy();
    }
}

// Its state lies behind its settings, past what the hook's list fetches of it.
void ParticleSystem::PrefetchForHooks(Hook /*hook*/) const {
    Prefetch(&_particles, sizeof(_particles));
    Prefetch(&_hasPlayed);
}

// Puts this system first, then those in child nodes. A child that is switched off is left out with
// its whole branch, so it neither plays nor holds up the destruction of the node.
std::vector<ParticleSystem*> ParticleSystem::SelfAndBelow() {
    std::vector<ParticleSystem*> systems{this};
    for (const Node* child : GetNode().Children()) {
        if (child->IsActiveSelf()) {
            child->AppendComponentsInChildren(systems);
        }
    }
    return systems;
}

void ParticleSystem::MarkPlayed() {
    if (!std::exchange(_hasPlayed, true)) {
        SetHookIdle(LateHook, false);
        PlaceAgain();
    }
}

void ParticleSystem::Begin() {
    if (Loop && _isEmitting) {
        return;
    }
    _cycleTime = 0;
    _owedParticles = 0;
    _isPlaying = _isEmitting = _isStarting = true;
    MarkPlayed();
}

void ParticleSystem::EndEmission() {
    _isPlaying = _isEmitting = _isStarting = false;
}

// It runs in the first frame rather than in `Play`, by when the node has been put in its place.
void ParticleSystem::WarmUp() {
    // Must precede the first emission, or the first particles would be spread from wherever the
    // node was when it last simulated.
    _lastPosition = GetNode().DrawPosition();
    if (!Loop || !Prewarm) {
        return;
    }
    // Covers the longest lifetime, by when the oldest particles are dying and a steady stream has
    // filled up. A lifetime of 1 second takes 15 steps.
    for (int step = CeilToInt(Lifetime.Max / WarmUpStep); step > 0; --step) {
        Simulate(WarmUpStep);
    }
}

void ParticleSystem::Simulate(float seconds) {
    // While time stands still `_lastPosition` is kept too, so the next real step spreads its
    // particles over all of the way moved since.
    if (seconds <= 0) {
        return;
    }
    // Moving comes before emission, so new particles are first drawn at age 0, where they were
    // born.
    Move(seconds);
    if (_isEmitting) {
        RunCycle(seconds);
    }
    _lastPosition = GetNode().DrawPosition();
}

void ParticleSystem::Move(float seconds) {
    Vec2 acceleration = Force + Physics::Gravity() * GravityModifier;
    if (!WorldSpace) {
        acceleration = GetNode().InverseTransformVector(acceleration);
    }
    // Exponential decay gives the same loss at any frame rate: a Drag of 1 leaves about 37% of the
    // speed after a second, in one step or in sixty.
    const float damping = std::exp(-Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity = (particle.Velocity + acceleration * seconds) * damping;
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::RunCycle(float seconds) {
    const float duration = std::max(Duration, LeastDuration);
    const float from = std::min(_cycleTime, duration);
    _cycleTime = std::min(from + seconds, duration);
    for (const ParticleBurst& burst : Bursts) {
        // The range leaves out its end, so a burst on a boundary fires once: with steps from 0 to
        // 0.1 and on to 0.2, one at 0.1 fires in the second.
        if (burst.Time >= from && burst.Time < _cycleTime) {
            Emit(burst.Count);
        }
    }

    // Fractions carry over: at a Rate of 10, steps of 0.06 seconds owe 0.6 and then 1.2, which
    // emits one particle and keeps 0.2. A one-shot owes nothing for the part of a step past its
    // end.
    _owedParticles += std::max(Rate, 0.0f) * (Loop ? seconds : _cycleTime - from);
    const float due = std::floor(_owedParticles);
    _owedParticles -= due;
    EmitAlongPath(FloorToInt(due), _lastPosition);

    if (_cycleTime < duration) {
        return;
    }
    _cycleTime = 0;
    _isEmitting = Loop;
}

// Spreading a frame's particles over the way that the node has come keeps a fast emitter's stream unbroken.
void ParticleSystem::EmitAlongPath(int count, Vec2 from) {
    // The room left can be negative if MaxParticles was lowered while particles were alive, and
    // then nothing is added.
    count = std::min(count, MaxParticles - static_cast<int>(_particles.size()));
    if (count <= 0) {
        return;
    }
    Affine emitter = WorldSpace ? GetNode().DrawMatrix() : Affine{};
    const Vec2 to = emitter.Origin;
    for (int i = 1; i <= count; ++i) {
        if (WorldSpace) {
            // Counting from 1 puts the last particle at the node and none at the start, where the
            // previous step's stream ended. Four particles land at 1/4, 2/4, 3/4 and 4/4 of the
            // way.
            emitter.Origin = Mix(from, to, static_cast<float>(i) / static_cast<float>(count));
        }
        _particles.push_back(NewParticle(emitter));
    }
}

Particle ParticleSystem::NewParticle(const Affine& emitter) {
    const Vec2 inBox{Pick({-Area.x, Area.x}) / 2, Pick({-Area.y, Area.y}) / 2};
    // Normalized after the transform, so the node's scale does not change a particle's speed
    // through its heading.
    const Vec2 heading = Normalized(emitter.Vector(DirectionOf(Direction + Pick({-Spread, Spread}) / 2)));
    return {.Position = emitter.Point(inBox + Dice().InsideUnitCircle() * Radius),
            .Velocity = heading * Pick(Speed),
            .Color = Lerp(StartColor, OtherStartColor.value_or(StartColor), Pick({0, 1})),
            .Size = Pick(Size),
            .Rotation = Pick(Rotation),
            .Spin = Pick(Spin),
            .Lifetime = std::max(Pick(Lifetime), LeastDuration)};
}

// Each system rolls its own dice, so that retuning an effect hardly disturbs the game's sequence.
RandomSource& ParticleSystem::Dice() {
    if (!_random) {
        _random.emplace(Random::Bits());
    }
    return *_random;
}

float ParticleSystem::Pick(RandomRange range) {
    return Dice().Range(range.Min, range.Max);
}

void ParticleSystem::TestTriggers() {
    if (Triggers.empty() || _particles.empty()) {
        return;
    }
    _triggerBounds.clear();
    for (const Ref<Collider>& trigger : Triggers) {
        if (trigger && trigger->IsActiveAndEnabled()) {
            _triggerBounds.emplace_back(trigger.Get(), trigger->Bounds());
        }
    }

    const Affine toWorld = DrawTransform();
    _entered.clear();
    for (Particle& particle : _particles) {
        const Vec2 point = toWorld.Point(particle.Position);
        // Stores the new state and returns the old, so a particle that stays inside is reported
        // once. One that is born inside counts as entering at its first test.
        const bool wasInside = std::exchange(particle.IsInTrigger, IsInsideTrigger(point));
        if (wasInside || !particle.IsInTrigger) {
            continue;
        }
        Particle& entered = _entered.emplace_back(particle);
        entered.Position = point;
        entered.Velocity = toWorld.Vector(particle.Velocity);
    }
    if (DieInTrigger) {
        std::erase_if(_particles, [](const Particle& particle) { return particle.IsInTrigger; });
    }
    if (!_entered.empty()) {
        // Fired last, on copies, so entered particles are reported even if they have just died,
        // and a handler may emit or clear without disturbing a loop over `_particles`.
        OnTriggerEntered.Fire(_entered);
    }
}

void ParticleSystem::StopAtSolids() {
    if (StopAt == 0 || _particles.empty()) {
        return;
    }
    const Affine toWorld = DrawTransform();
    std::array<Ref<Collider>, 1> found;
    std::erase_if(_particles, [&](const Particle& particle) {
        return Physics::OverlapPoint(toWorld.Point(particle.Position), found, QueryFilter::Solid(StopAt)) > 0;
    });
}

bool ParticleSystem::IsInsideTrigger(Vec2 point) const {
    return std::ranges::any_of(_triggerBounds, [&](const auto& trigger) {
        return trigger.second.Contains(point) && trigger.first->Contains(point);
    });
}

// A system that has never played counts as spent, so it does not hold up DestroyWhenDone.
bool ParticleSystem::IsSpent() const {
    return !_isEmitting && _particles.empty();
}

Affine ParticleSystem::PoseOf(const Particle& particle, float size) const {
    const float speed = Stretch > 0 ? Length(particle.Velocity) : 0;
    if (speed == 0) {
        return Affine::FromPose(particle.Position, particle.Rotation, {size, size});
    }
    // The particle's own rotation is not used here. At size 0.1, speed 4 and a Stretch of 0.05 the
    // sprite is scaled to 0.3 along its motion and 0.1 across.
    const Vec2 heading = particle.Velocity / speed;
    return {heading * (size + speed * Stretch), Perpendicular(heading) * size, particle.Position};
}

}  // namespace engine
