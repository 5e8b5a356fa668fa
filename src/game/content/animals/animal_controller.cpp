/*
 * Drives animals that walk on the ground and animals that hover over it. `PlayAnimation` switches
 * the state and starts or stops a coroutine that only cycles sprites, while `FixedUpdate` reads
 * the same state and pushes the body. Both kinds find ground with a downward circle cast that
 * ignores the colliders gathered in `Awake`. Their push is recomputed from its authored value
 * whenever the scale controller announces a resize, so `Awake` must store that value before the
 * rule first runs.
 */
#include "game/content/animals/animal_controller.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "game/common/utilities/one_frame_utilityes.h"
#include "game/objects/behaviours/abstract_object_flipper.h"
#include "game/objects/behaviours/object_stabilizer.h"
#include "game/objects/geometry/object_scale_controller.h"
#include "game/objects/physics/objects_physics_controller.h"
#include "game/objects/temperature/object_temperature_controller.h"
#include "game/ragdolls/equipment/items/ragdoll_weapon.h"

namespace plonx {
namespace {

// Compared with a squared length, so vectors less than 0.00001 apart count as equal.
constexpr float SameScale = 1e-10f;
constexpr float BurnedPercent = 0.5f;

bool Differ(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z >= SameScale;
}

// Covers the node and its children at the time of the call. A collider enabled later is not in the
// list and would count as ground.
std::vector<Ref<Collider>> ActiveCollidersOf(const Node& node) {
    std::vector<Ref<Collider>> colliders;
    for (Collider* collider : node.GetComponentsInChildren<Collider>()) {
        if (collider->IsEnabled()) {
            colliders.emplace_back(*collider);
        }
    }
    return colliders;
}

bool IsOwn(const std::vector<Ref<Collider>>& own, const Collider* collider) {
    return std::ranges::any_of(own, [collider](const Ref<Collider>& mine) { return mine.Get() == collider; });
}

/// Triggers are left out: a wind or a pool fills the air and is no ground.
std::span<CastHit> CastDown(const Node& node, float radius, float distance) {
    // The result views a borrowed buffer, cut to the number of hits so that stale entries behind
    // them are not read.
    std::span<CastHit> hits = OneFrameUtilityes::RayCasts2s();
    const int count = Physics::CircleCast(node.Position(), radius, {0, -1}, distance, hits, QueryFilter::Solid());
    return hits.first(static_cast<std::size_t>(count));
}

Vec2 FacingWay(bool isRightByDefault, const Ref<AbstractObjectFlipper>& flipper) {
    const bool isFlipped = flipper && flipper->IsFlipped();
    // The two flags cancel out: an animal that faces left by default and is flipped goes right.
    // Without a flipper it counts as not flipped.
    return {isRightByDefault != isFlipped ? 1.0f : -1.0f, 0};
}

}  // namespace

float AnimalSizeRule::ScaledByResize(const ObjectScaleController& scale, const Node& animal, float current) const {
    Vec3 multiplier = scale.ScaleMultiplier();
    // Where the node's own scale and the controller's multiplier disagree, the node's scale
    // decides.
    if (Differ(animal.LocalScale(), multiplier)) {
        multiplier = animal.LocalScale();
    }
    if (!Differ(multiplier, Vec3(1))) {
        return current;
    }
    // Multiplies the authored value and not `current`, so repeated resizes do not compound. A
    // scale of (2, 2, 2) has length 3.46, and a start of 0.25 then gives 0.25 * 3.46 * 5 = 4.33.
    return Length(multiplier) * Start * _scaleCoeficient;
}

// The walking animal

void AnimalController::Validate() {
    FillFromNode(_objectFlipper);
    FillFromNode(_objectStabilizer);
    FillFromNode(_physicsController);
    FillFromNode(_spriteRenderer);
}

void AnimalController::Awake() {
    BaseObjectComponent::Awake();
    _ownColliders = ActiveCollidersOf(GetNode());
    // The animal begins at rest, and `Walk` turns the stabilizer on again.
    if (_objectStabilizer) {
        _objectStabilizer->StopStabilize();
    }
    _scaleController = FindSibling<ObjectScaleController>();
    // Needed before the weapon is asked below, because `Walk` refuses a burned animal and reads
    // the burning from here.
    _temperatureController = FindSibling<ObjectTemperatureController>();
    // Must come before `ApplySizeRule`, which overwrites `_force`.
    _sizeRule.Start = _force;
    if (_scaleController) {
        _scaleController->BeforeScaleChanged.Subscribe(this, &AnimalController::ApplySizeRule);
    }
    if (_ragdollWeapon) {
        _ragdollWeapon->OnEquipped.Subscribe(this, [this] { PlayAnimation(Animations::Walk); });
        // The weapon may have been equipped before the subscription, and that event would not
        // reach this handler.
        if (_ragdollWeapon->IsEquipped()) {
            PlayAnimation(Animations::Walk);
        }
    }
    if (_scaleController) {
        ApplySizeRule();
    }
}

void AnimalController::OnDestroy() {
    if (_scaleController) {
        _scaleController->BeforeScaleChanged.Unsubscribe(*this);
    }
    if (_ragdollWeapon) {
        _ragdollWeapon->OnEquipped.Unsubscribe(*this);
    }
    BaseObjectComponent::OnDestroy();
}

void AnimalController::ApplySizeRule() {
    _force = _sizeRule.ScaledByResize(*_scaleController, GetNode(), _force);
}

// Without a temperature controller the animal never counts as burned.
bool AnimalController::IsBurned() const {
    return _temperatureController && _temperatureController->BurningPercent() >= BurnedPercent;
}

bool AnimalController::IsGrounded() const {
    // The cast starts at the animal's own position and can hit its own colliders, which must not
    // pass for ground.
    return std::ranges::any_of(CastDown(GetNode(), _goundCheckRadius, _groundCheckDistance),
                               [this](const CastHit& hit) { return !IsOwn(_ownColliders, hit.Collider.Get()); });
}

void AnimalController::PlayAnimation(Animations animation) {
    if (animation == Animations::Walk) {
        Walk();
    } else {
        GoIdle();
    }
}

void AnimalController::Walk() {
    // A repeated call must not restart the frame cycle.
    if (_currentAnimation == Animations::Walk || IsBurned()) {
        return;
    }
    _currentAnimation = Animations::Walk;
    _walkLoop = WalkLoop();
    if (_objectStabilizer) {
        _objectStabilizer->StartStabilize();
    }
}

void AnimalController::GoIdle() {
    // The state starts as `None`, so the first call for idle still goes through and sets the
    // sprite.
    if (_currentAnimation == Animations::Idle) {
        return;
    }
    _currentAnimation = Animations::Idle;
    _walkLoop.Stop();
    if (_objectStabilizer) {
        _objectStabilizer->StopStabilize();
    }
    // The first walk frame is the fallback. The idle sprite, when there is one, replaces it just
    // below.
    if (!_sprites.empty()) {
        _spriteRenderer->SetSprite(_sprites.front());
    }
    if (_idleSprite) {
        _spriteRenderer->SetSprite(_idleSprite);
    }
    // Stops the body at once, its vertical motion included, instead of letting it slide on.
    if (Body* body = _physicsController ? _physicsController->Rigidbody() : nullptr) {
        body->SetVelocity({0, 0});
    }
}

Routine AnimalController::WalkLoop() {
    while (true) {
        // Checked before each frame, so an animal that burns while walking comes to a stop by
        // itself.
        if (IsBurned()) {
            GoIdle();
            co_return;
        }
        if (!_sprites.empty()) {
            // The index keeps counting across walks and wraps here: with 3 frames, index 4 shows
            // frame 1.
            _spriteRenderer->SetSprite(_sprites[_currentIndex % _sprites.size()]);
        }
        ++_currentIndex;
        co_await Seconds(_animationSpeed);
    }
}

void AnimalController::FixedUpdate() {
    Body* body = _physicsController ? _physicsController->Rigidbody() : nullptr;
    // The ground cast comes last, so it is made only for a walking animal that has asked for it.
    if (!body || _currentAnimation != Animations::Walk || (_dontStabilizeInAir && !IsGrounded())) {
        return;
    }
    // The whole speed counts, so a fast fall also withholds the push.
    if (Length(body->Velocity()) < _maxSpeed) {
        const Vec2 direction = FacingWay(_direction == DefaultDirection::Right, _objectFlipper);
        body->AddForce(direction * _force * Time::FixedStep());
    }
}

// The flying animal

void FlyingAnimalController::Validate() {
    FillFromNode(_objectFlipper);
    FillFromNode(_physicsController);
    FillFromNode(_spriteRenderer);
}

void FlyingAnimalController::Awake() {
    BaseObjectComponent::Awake();
    _ownColliders = ActiveCollidersOf(GetNode());
    // Stored before `ApplySizeRule` replaces `_lateralSpeed` with the scaled value.
    _sizeRule.Start = _lateralSpeed;
    _scaleController = FindSibling<ObjectScaleController>();
    if (_scaleController) {
        _scaleController->BeforeScaleChanged.Subscribe(this, &FlyingAnimalController::ApplySizeRule);
        ApplySizeRule();
    }
}

void FlyingAnimalController::OnDestroy() {
    if (_scaleController) {
        _scaleController->BeforeScaleChanged.Unsubscribe(*this);
    }
    BaseObjectComponent::OnDestroy();
}

void FlyingAnimalController::ApplySizeRule() {
    _lateralSpeed = _sizeRule.ScaledByResize(*_scaleController, GetNode(), _lateralSpeed);
}

void FlyingAnimalController::PlayAnimation(Animations animation) {
    if (animation == Animations::Walk) {
        if (_currentAnimation != Animations::Walk) {
            _currentAnimation = Animations::Walk;
            _hasFlown = true;
            _flyLoop = FlyLoop();
        }
        return;
    }
    if (_currentAnimation == Animations::Idle) {
        return;
    }
    // Before the first flight an idle call only sets the sprite and leaves the state at `None`.
    if (_hasFlown) {
        _currentAnimation = Animations::Idle;
        _flyLoop.Stop();
    }
    if (!_flySprites.empty()) {
        _spriteRenderer->SetSprite(_flySprites.front());
    }
}

Routine FlyingAnimalController::FlyLoop() {
    // The loop also ends by itself once the state is no longer `Walk`.
    while (_currentAnimation == Animations::Walk) {
        if (!_flySprites.empty()) {
            _spriteRenderer->SetSprite(_flySprites[_currentIndex % _flySprites.size()]);
        }
        ++_currentIndex;
        co_await Seconds(_animationSpeed);
    }
}

// Hovering does not depend on the animation: an idle animal is held up too, and only the sideways
// push needs `Walk`.
void FlyingAnimalController::FixedUpdate() {
    Body* body = _physicsController ? _physicsController->Rigidbody() : nullptr;
    if (!body) {
        return;
    }
    const std::span<CastHit> hits = CastDown(GetNode(), _goundCheckRadius, _groundCheckDistance);
    const auto ground =
        std::ranges::find_if(hits, [this](const CastHit& hit) { return !IsOwn(_ownColliders, hit.Collider.Get()); });
    if (ground == hits.end()) {
        return;
    }
    GetNode().SetRotation(0);
    // Places the animal directly at its height: ground at 3 and a distance of 2 put it at 5.
    GetNode().SetPosition({GetNode().Position().x, ground->Point.y + _groundCheckDistance});
    const Vec2 velocity = body->Velocity();
    // Drops downward speed, which gravity would otherwise build up, and keeps upward speed.
    body->SetVelocity({velocity.x, std::max(velocity.y, 0.0f)});
    // The velocity is read again, so the fall just removed does not count against the limit.
    if (_currentAnimation == Animations::Walk && Length(body->Velocity()) < _maxSpeed) {
        // There is no default direction here: an animal that is not flipped flies right.
        body->AddForce(FacingWay(true, _objectFlipper) * _lateralSpeed * Time::FixedStep());
    }
}

}  // namespace plonx
