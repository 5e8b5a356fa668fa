/*
 * Checks what callers set on a body, keeps its settings and leaves its state in the simulation to
 * a BodyLink. Most setters store a changed value and mark the link stale, and getters that depend
 * on colliders or mass call Sync before they read the link. Forces go straight to the Box2D body,
 * while a move either sets the node now or leaves a target with the link. Enabling attaches the
 * link and disabling detaches it.
 */
#include "engine/physics/body.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// Stores a new value, and says whether it differs.
template <class T>
bool Change(T& field, const T& value) {
    return std::exchange(field, value) != value;
}

// True where no coming step would carry out a target: time stands still, the body takes no part in
// the simulation, or it is static and has no velocity.
bool ArrivesAtOnce(const Body& body) {
    return Time::Scale() == 0 || !body.Link().IsAttached() || !body.IsSimulated() || body.Type() == BodyType::Static;
}

/// The greatest force, or impulse, that a body of this mass takes.
float PushLimit(float mass, ForceMode mode) {
    // An impulse divided by the mass is the change in speed, so one push changes it by at most
    // MaxSpeed: at mass 2 the limit is 2 * MaxSpeed. AddTorque passes the inertia in place of the
    // mass.
    return mass * (mode == ForceMode::Impulse ? MaxSpeed : MaxAcceleration);
}

}  // namespace

// `_link` is declared last, so the settings already have their values when the link is given the
// body.
Body::Body() : _link(std::make_unique<BodyLink>(*this)) {}

Body::~Body() = default;

void Body::SetType(BodyType type) {
    if (type < BodyType::Dynamic || type > BodyType::Static) {
        Log::Warning("Physics knows no body type {}", static_cast<int>(type));
    } else if (Change(_type, type)) {
        _link->MarkStale();
    }
}

void Body::SetSimulated(bool isSimulated) {
    if (Change(_isSimulated, isSimulated)) {
        _link->MarkStale();
    }
}

void Body::SetConstraints(BodyConstraints constraints) {
    // Drops unknown bits: 12 becomes 4, which is FreezeRotation alone.
    if (Change(_constraints, constraints & BodyConstraints::FreezeAll)) {
        _link->MarkStale();
    }
}

void Body::SetAutoMass(bool usesAutoMass) {
    if (Change(_usesAutoMass, usesAutoMass)) {
        _link->MarkMassStale();
    }
}

float Body::Mass() const {
    PhysicsWorld::Get().Sync();
    // SetMass accepts 0, so the lower bound is applied here, when there is no attached link to
    // ask.
    return _link->IsAttached() ? _link->Mass() : std::max(_mass, MinMass);
}

void Body::SetMass(float mass) {
    if (Change(_mass, Checked(mass, _mass, 0, MaxMass, "a mass"))) {
        _link->MarkMassStale();
    }
}

float Body::Inertia() const {
    PhysicsWorld::Get().Sync();
    return _link->Inertia();
}

void Body::SetInertiaFactor(float factor) {
    if (Change(_inertiaFactor, Checked(factor, _inertiaFactor, 0, MaxFactor, "an inertia factor"))) {
        _link->MarkMassStale();
    }
}

void Body::SetDrag(float drag) {
    if (Change(_drag, Checked(drag, _drag, 0, MaxFactor, "a drag"))) {
        _link->MarkStale();
    }
}

void Body::SetAngularDrag(float drag) {
    if (Change(_angularDrag, Checked(drag, _angularDrag, 0, MaxFactor, "an angular drag"))) {
        _link->MarkStale();
    }
}

void Body::SetGravityScale(float scale) {
    if (Change(_gravityScale, Checked(scale, _gravityScale, -MaxFactor, MaxFactor, "a gravity scale"))) {
        _link->MarkStale();
    }
}

void Body::SetMaterial(const PhysicsMaterial& material) {
    if (!Change(_material, Checked(material))) {
        return;
    }
    // A collider may take its surface from the body, so its shape must be renewed along with the
    // material.
    for (const Collider* collider : _link->Colliders()) {
        collider->Link().MarkShapeStale();
    }
}

bool Body::IsInterpolated() const {
    return _link->IsInterpolated();
}

void Body::SetInterpolated(bool isInterpolated) {
    _link->SetInterpolated(isInterpolated);
}

Vec2 Body::Position() const {
    return GetNode().Position();
}

float Body::Rotation() const {
    return GetNode().Rotation();
}

Vec2 Body::CenterOfMass() const {
    PhysicsWorld::Get().Sync();
    return _link->IsAttached() ? FromBox(_link->Box().GetWorldCenter()) : Position();
}

Vec2 Body::Velocity() const {
    return _link->Velocity();
}

void Body::SetVelocity(Vec2 velocity) {
    _link->SetVelocity(Checked(velocity, Velocity(), MaxSpeed, "a velocity"));
}

float Body::AngularVelocity() const {
    return _link->AngularVelocity();
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    _link->SetAngularVelocity(
        Checked(degreesPerSecond, AngularVelocity(), -MaxAngularSpeed, MaxAngularSpeed, "an angular velocity"));
}

void Body::AddForce(Vec2 force, ForceMode mode) {
    b2Body* box = _link->Pushable();
    if (!box) {
        return;
    }
    const float limit = PushLimit(_link->Mass(), mode);
    // The push is shortened as a whole, not axis by axis, so it keeps its direction.
    const b2Vec2 push = ToBox(ClampLength(Checked(force, {0, 0}, MaxJointForce, "a force"), limit));
    if (mode == ForceMode::Impulse) {
        box->ApplyLinearImpulseToCenter(push, true);
    } else {
        box->ApplyForceToCenter(push, true);
    }
}

void Body::AddForceAt(Vec2 force, Vec2 point, ForceMode mode) {
    const Vec2 center = CenterOfMass();
    AddForce(force, mode);
    // With the point 2 to the right of the centre and a force of (0, 3), the torque is 2 * 3 = 6,
    // counter-clockwise. A point that is refused gives way to the centre, where the lever is zero
    // and no torque arises.
    AddTorque(Cross(Checked(point, center, MaxCoordinate, "a force's point") - center, force), mode);
}

void Body::AddTorque(float torque, ForceMode mode) {
    b2Body* box = _link->Pushable();
    if (!box) {
        return;
    }
    const float limit = PushLimit(_link->Inertia(), mode);
    // The limit applies in the caller's unit, before the conversion to Box2D's.
    const float twist = Clamp(Checked(torque, 0, -AnyFloat, AnyFloat, "a torque"), -limit, limit) * BoxTorqueScale;
    if (mode == ForceMode::Impulse) {
        box->ApplyAngularImpulse(twist, true);
    } else {
        box->ApplyTorque(twist, true);
    }
}

void Body::MovePosition(Vec2 target) {
    target = Checked(target, Position(), MaxCoordinate, "a position");
    if (ArrivesAtOnce(*this)) {
        // Drops a target left by an earlier call, which could otherwise still move the body away
        // from here.
        _link->SetTargetPosition(std::nullopt);
        GetNode().SetPosition(target);
    } else {
        _link->SetTargetPosition(target);
    }
}

void Body::MoveRotation(float degrees) {
    degrees = Checked(degrees, Rotation(), -AnyFloat, AnyFloat, "an angle");
    if (ArrivesAtOnce(*this)) {
        _link->SetTargetRotation(std::nullopt);
        GetNode().SetRotation(degrees);
    } else {
        _link->SetTargetRotation(degrees);
    }
}

bool Body::IsSleeping() const {
    PhysicsWorld::Get().Sync();
    // A body outside the simulation counts as sleeping.
    return !_link->IsAttached() || !_link->Box().IsAwake();
}

void Body::WakeUp() {
    if (_link->IsAttached()) {
        _link->Box().SetAwake(true);
    }
}

std::span<Collider* const> Body::Colliders() const {
    PhysicsWorld::Get().Sync();
    return _link->Colliders();
}

void Body::OnEnable() {
    WatchTransform();
    _link->Attach();
}

void Body::OnDisable() {
    _link->Detach();
}

void Body::OnTransformChanged() {
    _link->NoteNodeMoved();
}

void Body::PrefetchForTransformChange() const {
    _link->PrefetchForMove();
}

void Body::OnParentChanged() {
    // The body above decides whether this one is carried, and a new parent can change which body
    // that is.
    _link->MarkStale();
}

}  // namespace engine
