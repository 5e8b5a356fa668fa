/*
 * Drives props that act on activation, at start, on contact or on death. The firework and the
 * flying prop run as coroutines: an impulse, timed waits, a registered explosion death, then
 * removal through the destruction service. Effects that must outlast an object are detached from
 * it before that removal. The barrel starts a sprite loop at its object's death and stops it at a
 * collision, while the path mover steps its body in FixedUpdate. The services are optional, so
 * their uses are guarded by null checks.
 */
#include "game/content/props/seasonal_props.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/injection/container.h"
#include "engine/physics/body.h"
#include "engine/physics/joints/hinge_joint.h"
#include "engine/physics/physics.h"
#include "game/common/game_object_physics_layer.h"
#include "game/common/utilities/one_frame_utilityes.h"
#include "game/functions_tools/functions/interactable_object.h"
#include "game/objects/behaviours/abstract_object_flipper.h"
#include "game/objects/health/death_data.h"
#include "game/objects/lifecycle/object_destruction_service.h"
#include "game/objects/object_controller.h"
#include "game/objects/physics/object_collisions_controller.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/spawning/objects_spawner.h"
#include "game/objects/variants/sprites_changer.h"

namespace plonx {
namespace {

// Null without a physics part, so callers must test the result before they push.
Body* BodyOf(const Ref<ObjectsPhysicsController>& physics) {
    return physics ? physics->Rigidbody() : nullptr;
}

/// Plays the effect and the sound on its node, and lets the node go on by itself once the object is gone.
void SetFree(Node& effect) {
    effect.SetParent(nullptr);
    effect.SetActive(true);
    if (auto* particles = effect.GetComponent<ParticleSystem>()) {
        // Once detached, the node no longer goes when the object does, so the particle system has
        // to end it.
        particles->DestroyWhenDone = true;
        particles->Play();
    }
    if (auto* sound = effect.GetComponent<AudioSource>()) {
        sound->Play();
    }
}

}  // namespace

// The firework

void FireworksController::Validate() {
    if (!_controller) {
        _controller = GetNode().GetComponentInParent<ObjectController>();
    }
    FillFromNode(_physicsController);
}

void FireworksController::Construct(Container& container) {
    _destruction = container.TryResolve<ObjectDestructionService>();
}

void FireworksController::Start() {
    if (_controller) {
        _controller->OnDeath.Subscribe(this, [this](ObjectController&, const DeathData&) { OnDied(); });
    }
}

void FireworksController::OnDestroy() {
    if (_controller) {
        _controller->OnDeath.Unsubscribe(*this);
    }
    BaseObjectComponent::OnDestroy();
}

// Its own burst comes through here too, once it has begun, and takes it away by itself.
void FireworksController::OnDied() {
    // The first death claims the flag. A Launch still in its wait then finds it set and returns
    // without a burst.
    if (std::exchange(_hasBurst, true)) {
        return;
    }
    if (_controller && _destruction) {
        _destruction->DestroyByController(*_controller);
    }
}

// Switching off does nothing, so a launch under way is not called back.
void FireworksController::ChangeActivatedState(bool state) {
    if (state) {
        Launch();
    }
}

// Several launches can wait at the same time. They share _hasBurst, so the first to finish its
// wait bursts and the others return.
Routine FireworksController::Launch() {
    if (_audioSource) {
        _audioSource->Play();
    }
    if (_trail) {
        _trail->SetActive(true);
    }
    if (Body* body = BodyOf(_physicsController)) {
        const Vec2 up = _flyDirection ? _flyDirection->Up() : GetNode().Up();
        body->AddForce(up * _launchForce, ForceMode::Impulse);
    }
    // Through its physics part, which would give the body its gravity back at a rewind.
    if (_physicsController) {
        _physicsController->ChangeGravityEnabledState(false);
    }
    if (auto* interactable = FindAtRoot<InteractableObject>()) {
        interactable->SetEnabled(false);
    }
    co_await Seconds(_timeDelay);
    if (_hasBurst) {
        co_return;
    }
    // Set before the death is registered, because that death also reaches OnDied. With the flag
    // still false, OnDied would ask for the object's destruction before Burst has freed the
    // effect.
    _hasBurst = true;
    if (_controller) {
        _controller->RegisterDeath({.Reason = DamageType::Explosion});
    }
    Burst();
}

void FireworksController::Burst() {
    // A save or a mod may hold any look: one that has no burst goes off without one.
    const auto* looks = FindAtRoot<SpritesChanger>();
    // The look's ID serves as the index into _particles. The -1 for a missing part or model fails
    // the range test below, and so does an ID past the end: with 5 effects, ID 5 frees none.
    const int index = looks && looks->RuntimeModel() ? looks->RuntimeModel()->ID : -1;
    if (index >= 0 && index < static_cast<int>(_particles.size()) && _particles[index]) {
        SetFree(_particles[index]->GetNode());
    }
    // Comes after SetFree, since an effect still attached would go with the object.
    if (_controller && _destruction) {
        _destruction->DestroyByController(*_controller);
    }
}

// The replaced prop

void SantaController::Construct(Container& container) {
    _spawner = container.TryResolve<ObjectsSpawner>();
    _destruction = container.TryResolve<ObjectDestructionService>();
}

void SantaController::ChangeActivatedState(bool state) {
    if (!state || !_spawner) {
        return;
    }
    // The prop is destroyed further down, after a spawn has succeeded, so a failed spawn leaves it
    // in place.
    ObjectController* replacement = _spawnableSanta.Spawn(*_spawner, *this, true);
    if (!replacement) {
        return;
    }
    auto* ownFlipper = FindAtRoot<AbstractObjectFlipper>();
    auto* newFlipper = replacement->FindAtRoot<AbstractObjectFlipper>();
    // One flip is due when the two face different ways, and none when they already match.
    if (ownFlipper && newFlipper && ownFlipper->IsFlipped() != newFlipper->IsFlipped()) {
        newFlipper->Flip();
    }
    if (_destruction) {
        // Removal starts from the root of the keeper, so that the whole object goes. Without a
        // keeper, its own node is handed over.
        _destruction->DestroyByObject(Keeper() ? Keeper()->GetRoot().GetNode() : GetNode());
    }
}

// The flying prop

void FlyingSantaController::Validate() {
    if (!_controller) {
        _controller = GetNode().GetComponentInParent<ObjectController>();
    }
    FillFromNode(_physicsController);
    FillFromNode(_objectFlipper);
}

void FlyingSantaController::Construct(Container& container) {
    _destruction = container.TryResolve<ObjectDestructionService>();
}

void FlyingSantaController::Start() {
    // Through its physics part, which would give the body its gravity back at a rewind.
    if (_physicsController) {
        _physicsController->ChangeGravityEnabledState(false);
    }
    Fly();
}

void FlyingSantaController::Push(Vec2 impulse) const {
    if (Body* body = BodyOf(_physicsController)) {
        body->AddForce(impulse, ForceMode::Impulse);
    }
}

// With the default delay and ground below, the lift comes at 0 s, the backward push at 1.5 s, the
// forward push with the exhaust at 3.5 s and the explosion at 8.5 s. The ground is tested once,
// before the lift.
Routine FlyingSantaController::Fly() {
    constexpr LayerMask Ground = MaskOf(GameObjectPhysicsLayer::Default) | MaskOf(GameObjectPhysicsLayer::SceneBounds);
    // The ray starts inside the prop's own colliders, which are no ground.
    const std::span<CastHit> hits = OneFrameUtilityes::RayCasts2s();
    const int count = Physics::Raycast(GetNode().Position(), {0, -1}, _groundCheckDistance, hits, Ground);
    const Body* own = BodyOf(_physicsController);
    // Entries past count are not results of this cast. Colliders under the prop's own body are
    // skipped; if it has no body, a hit on any live collider counts as ground.
    _isGrounded = std::any_of(hits.begin(), hits.begin() + count, [own](const CastHit& hit) {
        return hit.Collider && (!own || hit.Collider->GetNode().GetComponentInParent<Body>() != own);
    });
    if (!_isGrounded) {
        co_return;
    }
    Push({0, _liftForce});
    _hasTakenOff = true;
    co_await Seconds(1.5f);
    const bool isFlipped = _objectFlipper && _objectFlipper->IsFlipped();
    if (_hasTakenOff && _isGrounded) {
        // The signs swap with the flip. With the default forces, an unflipped prop is pushed by -3
        // and later by 10 along x, a flipped one by 3 and later by -10.
        Push({isFlipped ? _backwardForce : -_backwardForce, 0});
        co_await Seconds(2);
        Push({isFlipped ? -_forwardForce : _forwardForce, 0});
        if (_explosionParticles) {
            _explosionParticles->GetNode().SetActive(true);
            _explosionParticles->Play();
        }
        co_await Seconds(_explosionDelay);
    }
    Explode();
}

void FlyingSantaController::Explode() {
    if (_controller) {
        _controller->RegisterDeath({.Reason = DamageType::Explosion});
    }
    if (_audioSource) {
        Node& sound = _audioSource->GetNode();
        // Detached before the object is destroyed, which would otherwise cut the sound off.
        sound.SetParent(nullptr);
        sound.SetActive(true);
        _audioSource->Play();
        // The detached node lives as long as the clip plays. Without a clip the length is 0, so it
        // does not linger in the scene.
        const float length = _audioSource->Clip() ? _audioSource->Clip()->Length() : 0;
        sound.DestroyAfter(length);
    }
    if (_controller && _destruction) {
        _destruction->DestroyByController(*_controller);
    }
}

// The decorator

void Decorator::OnTriggerEnter(Collider& other) {
    Node& toy = other.GetNode();
    if (!toy.GetComponent<NewYearsToy>()) {
        return;
    }
    auto& hinge = toy.AddComponent<HingeJoint>();
    hinge.SetConnectedBody(GetNode().GetComponentInParent<Body>());
    hinge.SetLimits({_minLimit, _maxLimit});
    hinge.SetBreakForce(_breakForce);
    const Rect bounds = other.Bounds();
    // The anchor is in the toy's own space, while the bounds are in world space. Bounds from (2,
    // 5) to (6, 9) give the world point (4, 9), the middle of the top edge, which is then
    // converted.
    hinge.SetAnchor(toy.InverseTransformPoint({bounds.Center().x, bounds.Max.y}));
}

// The barrel

void BarrelFlyAnimation::Validate() {
    FillFromNode(_spriteRenderer);
}

void BarrelFlyAnimation::Start() {
    if (_objectController) {
        _objectController->OnDeath.Subscribe(this, [this](ObjectController&, const DeathData&) { OnDied(); });
    }
    _collisionsController = FindSibling<ObjectCollisionsController>();
    if (_collisionsController) {
        _collisionsController->CollisionEntered.Subscribe(this, [this](const Collision&) { OnCollision(); });
    }
}

void BarrelFlyAnimation::OnDestroy() {
    if (_objectController) {
        _objectController->OnDeath.Unsubscribe(*this);
    }
    BaseObjectComponent::OnDestroy();
}

void BarrelFlyAnimation::OnDied() {
    if (_flyParticle) {
        _flyParticle->GetNode().SetActive(true);
        _flyParticle->Play();
    }
    // The handle is kept so that OnCollision can stop the loop and IsFlying can report it.
    _animation = Animate();
}

void BarrelFlyAnimation::OnCollision() {
    // Knocks before the death, or after the flight has ended, leave the sprite as it is.
    if (!_animation.IsRunning()) {
        return;
    }
    _animation.Stop();
    if (_spriteRenderer && !_animatedSprites.empty()) {
        _spriteRenderer->SetSprite(_animatedSprites.front());
    }
}

// The loop has no end of its own; OnCollision stops it. The index wraps, so three sprites show as
// 0, 1, 2, 0 and a full round takes 0.24 s.
Routine BarrelFlyAnimation::Animate() {
    for (std::size_t frame = 0;; ++frame) {
        co_await Seconds(0.08f);
        if (_spriteRenderer && !_animatedSprites.empty()) {
            _spriteRenderer->SetSprite(_animatedSprites[frame % _animatedSprites.size()]);
        }
    }
}

// The path

Vec2 BezierPathMovement::Target() const {
    const int count = static_cast<int>(_pathPoints.size());
    if (count == 0) {
        return GetNode().Position();
    }
    std::array<Vec2, 4> points;
    for (int k = 0; k < 4; ++k) {
        // Picks four neighbouring points as the curve's control points. With 5 points and index 3,
        // a closed path takes 3, 4, 0, 1. An open one starts one point earlier and repeats its
        // ends: 2, 3, 4, 4.
        const int index =
            isClosedPath ? (currentPointIndex + k) % count : std::clamp(currentPointIndex - 1 + k, 0, count - 1);
        points[k] = _pathPoints[index] ? _pathPoints[index]->Position() : GetNode().Position();
    }
    const float t = Clamp(_interpolateFactor, 0.0f, 1.0f);
    const float u = 1 - t;
    // The cubic Bezier formula, whose weights sum to 1. At t = 0.5 they are 1/8, 3/8, 3/8 and 1/8,
    // so the two middle points dominate.
    return u * u * u * points[0] + 3 * u * u * t * points[1] + 3 * u * t * t * points[2] + t * t * t * points[3];
}

void BezierPathMovement::FixedUpdate() {
    if (!_rigidbody || _pathPoints.empty()) {
        return;
    }
    const Vec2 target = Target();
    const Vec2 toTarget = target - GetNode().Position();
    const float left = Length(toTarget);
    // A step never goes past the target, or a fast mover would swing about it for ever.
    const float step = std::min(_speed * Time::FixedStep(), left);
    // At the target the length is close to 0, and dividing by it would give no usable direction.
    const Vec2 direction = left > 1e-5f ? toTarget / left : Vec2(0, 0);
    _rigidbody->MovePosition(_rigidbody->Position() + direction * step);
    // Within 0.01 of the target, the window of four points moves on by one. A closed path wraps to
    // index 0; on an open one, the clamp in Target holds the goal at the last point.
    if (Distance(GetNode().Position(), target) < 0.01f) {
        ++currentPointIndex;
        if (isClosedPath && currentPointIndex >= static_cast<int>(_pathPoints.size())) {
            currentPointIndex = 0;
        }
    }
}

}  // namespace plonx
