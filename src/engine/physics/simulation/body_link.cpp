#include "engine/physics/simulation/body_link.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_wheel_joint.h>

#include "engine/core/cosine_and_sine.h"
#include "engine/core/prefetch.h"
#include "engine/physics/geometry/area.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// A smaller difference between node and body is rounding noise, in world units and in degrees.
constexpr float PositionTolerance = 2e-5f;
constexpr float AngleTolerance = 1e-3f;
/// The inertia for each unit of mass of a body that has no area to give it one.
constexpr float ShapelessInertia = 1;
constexpr float MinInertiaPerMass = 1e-6f;
/// Box2D takes the inertia about the origin and subtracts the centre's share, which must not round the rest away.
constexpr float MinInertiaPerOffset = 1e-5f;
/// The farthest that Box2D moves a body in a step.
constexpr float MaxBoxTravel = b2_maxTranslation / BoxScale;
constexpr float CapTolerance = 0.999f;

b2BodyType BoxTypeOf(const Body& body) {
    // A body that cannot move at all bears any load, and lets what lies on it sleep.
    if (body.Type() == BodyType::Static || body.Constraints() == BodyConstraints::FreezeAll) {
        return b2_staticBody;
    }
    return body.Type() == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
}

bool IsUpright(const Body& body) {
    return (body.Constraints() & BodyConstraints::FreezeRotation) != BodyConstraints::None;
}

bool TouchesAnything(b2Body& body) {
    for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        if (edge->contact->IsTouching()) {
            return true;
        }
    }
    return false;
}

}  // namespace

BodyLink* BodyLink::On(const Node& node) {
    for (const auto& component : node.Components()) {
        const Body* body = component->As<Body>();
        if (body && body->Link().IsAttached()) {
            return &body->Link();
        }
    }
    return nullptr;
}

b2Body* BodyLink::Pushable() {
    if (!_box) {
        return nullptr;
    }
    _world->Sync();
    return _box->IsEnabled() && _box->GetType() == b2_dynamicBody ? _box : nullptr;
}

void BodyLink::SetTargetPosition(std::optional<Vec2> position) {
    // Only a target that is set is read, so that dropping one touches nothing beyond the first line.
    _isSteeredToPosition = position.has_value();
    if (position) {
        _targetPosition = *position;
    }
}

void BodyLink::SetTargetRotation(std::optional<float> degrees) {
    _isSteeredToRotation = degrees.has_value();
    if (degrees) {
        _targetRotation = *degrees;
    }
}

void BodyLink::Attach() {
    Node& node = _owner.GetNode();
    // A body that has been destroyed stays on its node until the end of the frame.
    if (BodyLink* replaced = On(node)) {
        replaced->Detach();
    }

    const SafePose pose = SafePose::Of(node);
    b2BodyDef definition;
    definition.type = BoxTypeOf(_owner);
    definition.position = ToBox(pose.Position);
    definition.angle = ToRadians(DeltaAngle(0, pose.Rotation));
    definition.fixedRotation = IsUpright(_owner);
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _node = &node;
    _world = &PhysicsWorld::Get();
    _box = _world->Box.CreateBody(&definition);
    _endPosition = FromBox(_box->GetPosition());
    _endAngle = _box->GetAngle();
    SetVelocity(std::exchange(_velocity, {}));
    SetAngularVelocity(std::exchange(_angularVelocity, 0));

    MarkStale();
    MarkMassStale();
    _world->WaitingJoints.Drain([](JointLink& joint) { joint.MarkStale(); });
    node.ForEachNode([](const Node& below) {
        for (const auto& component : below.Components()) {
            if (const Collider* collider = component->As<Collider>()) {
                collider->Link().MarkStale();
            }
        }
    });
}

void BodyLink::Detach() {
    if (!_box) {
        return;
    }
    while (!_joints.empty()) {
        _joints.back()->MarkStale();
        _joints.back()->LeaveBodies();
    }
    while (!_colliders.empty()) {
        _colliders.back()->Link().MarkStale();
        _colliders.back()->Link().LeaveBody();
    }
    _world->DestroyBody(std::exchange(_box, nullptr));
    _world->BodiesAt(_depth).Remove(*this);
    _world->StaleBodies.Remove(*this);
    _world->StaleMasses.Remove(*this);
    _world = nullptr;
    _rail = nullptr;
    _railed = BodyConstraints::None;
    _isMoving = false;
    SetTargetPosition(std::nullopt);
    SetTargetRotation(std::nullopt);
    _owner.GetNode().SetDrawCorrection(std::nullopt);
}

void BodyLink::AddCollider(Collider& collider) {
    _colliders.push_back(&collider);
}

void BodyLink::RemoveCollider(Collider& collider) {
    std::erase(_colliders, &collider);
    MarkMassStale();
}

void BodyLink::MarkStale() {
    if (_world) {
        _world->StaleBodies.Add(*this);
    }
}

void BodyLink::MarkMassStale() {
    if (_world) {
        _world->StaleMasses.Add(*this);
    }
}

void BodyLink::NoteNodeMoved() {
    // An attached link's world is the run's, which spares reading more than the first line of the link while the poses
    // are written.
    if (_box && PhysicsWorld::Get().IsWritingPoses()) {
        _isDisplaced = true;
        // A body whose pose is written already, as its own writing moves its node, has nothing more to write.
        if (!_isPoseWritten) {
            PhysicsWorld::Get().NoteDisplaced(*this);
        }
    } else {
        MarkStale();
    }
}

bool BodyLink::MovesItself() const {
    return _owner._isSimulated && _owner._type == BodyType::Dynamic;
}

void BodyLink::Sync() {
    SyncDepth();
    bool isRescaled = false;
    const bool hasMoved = SyncPose(isRescaled);
    const bool hasChanged = SyncSettings();
    if (hasMoved || hasChanged) {
        _box->SetAwake(true);
        RebuildRail();
        for (const Collider* collider : _colliders) {
            _world->WakeAround(collider->Link());
        }
    }
    if (hasMoved || hasChanged || !_isMoving) {
        StopInterpolating();
    }
    // A joint that was synced since the last step is still in line with a body that has kept its pose, scale and
    // settings: a rewind or a drag moves many bodies by less than a step sees, each frame.
    const bool isUnchanged = !hasMoved && !hasChanged && !isRescaled;
    for (JointLink* joint : _joints) {
        if (!isUnchanged || !joint->IsSyncedSinceStep()) {
            joint->MarkStale();
        } else {
            joint->MarkUnchanged();
        }
    }
}

void BodyLink::SyncDepth() {
    _world->BodiesAt(_depth).Remove(*this);
    _depth = 0;
    for (const Node* above = _owner.GetNode().Parent(); above; above = above->Parent()) {
        ++_depth;
    }
    _world->BodiesAt(_depth).Add(*this);
}

bool BodyLink::SyncPose(bool& isRescaled) {
    const SafePose pose = SafePose::Of(_owner.GetNode());
    // Not a number is unequal even to itself.
    isRescaled = !(pose.Scale == _syncedScale);
    _syncedScale = pose.Scale;
    const float turn = DeltaAngle(ToDegrees(_box->GetAngle()), pose.Rotation);
    if (Distance(pose.Position, FromBox(_box->GetPosition())) < PositionTolerance && std::abs(turn) < AngleTolerance) {
        return false;
    }
    Place(ToBox(pose.Position), _box->GetAngle() + ToRadians(turn));
    // What rested on the body, or hangs from it, does not notice by itself that it has gone.
    for (const b2ContactEdge* edge = _box->GetContactList(); edge; edge = edge->next) {
        edge->other->SetAwake(true);
    }
    for (const b2JointEdge* edge = _box->GetJointList(); edge; edge = edge->next) {
        edge->other->SetAwake(true);
    }
    return true;
}

bool BodyLink::SyncSettings() {
    const b2BodyType type = BoxTypeOf(_owner);
    const bool isUpright = IsUpright(_owner);
    const BodyConstraints railed =
        type == b2_dynamicBody ? _owner._constraints & BodyConstraints::FreezePosition : BodyConstraints::None;
    const bool changesMass = type != _box->GetType() || isUpright != _box->IsFixedRotation();
    const bool hasChanged = changesMass || railed != _railed || _owner._isSimulated != _box->IsEnabled();

    if (changesMass) {
        MarkMassStale();
    }
    if (_owner._gravityScale != _box->GetGravityScale()) {
        _box->SetAwake(true);
    }
    _box->SetType(type);
    _box->SetFixedRotation(isUpright);
    _box->SetEnabled(_owner._isSimulated);
    _railed = railed;
    ApplyDrags();
    return hasChanged;
}

void BodyLink::ApplyDrags() {
    _box->SetLinearDamping(_owner._drag);
    _box->SetAngularDamping(_owner._angularDrag);
    _box->SetGravityScale(_owner._gravityScale);
}

void BodyLink::RebuildRail() {
    if (_rail) {
        _world->Box.DestroyJoint(std::exchange(_rail, nullptr));
    }
    if (_railed == BodyConstraints::FreezePosition) {
        b2RevoluteJointDef pin;
        pin.Initialize(&_world->Ground, _box, _box->GetWorldCenter());
        _rail = _world->Box.CreateJoint(&pin);
    } else if (_railed != BodyConstraints::None) {
        b2WheelJointDef line;
        const b2Vec2 freeAxis = _railed == BodyConstraints::FreezeX ? b2Vec2(0, 1) : b2Vec2(1, 0);
        line.Initialize(&_world->Ground, _box, _box->GetWorldCenter(), freeAxis);
        _rail = _world->Box.CreateJoint(&line);
    }
}

void BodyLink::SyncMass() {
    Spread spread;
    _thickness = AnyFloat;
    for (const Collider* collider : _colliders) {
        if (collider->IsTrigger()) {
            continue;
        }
        for (const Piece& piece : collider->Link().Pieces()) {
            spread.Add(AreaOf(piece.Shape).Scaled(piece.AreaShare * collider->Density()));
            _thickness = std::min(_thickness, piece.Shape.Thickness());
        }
    }

    const bool hasArea = spread.Amount > 0;
    const float inertiaPerMass = (hasArea ? spread.Moment / spread.Amount : ShapelessInertia) * _owner._inertiaFactor;
    const float offset = LengthSquared(spread.Center);
    _mass = Clamp(_owner._usesAutoMass && hasArea ? spread.Amount : _owner._mass, MinMass, MaxMass);
    _inertia = _mass * std::max({inertiaPerMass, MinInertiaPerMass, offset * MinInertiaPerOffset});

    // Box2D would change the velocity for a centre that shifts; but a mirrored body is to fly on as it did.
    const b2Vec2 velocity = _box->GetLinearVelocity();
    const b2MassData data{_mass, ToBox(spread.Center), (_inertia + _mass * offset) * BoxTorqueScale};
    _box->SetMassData(&data);
    _box->SetLinearVelocity(velocity);
    RebuildRail();
    for (JointLink* joint : _joints) {
        joint->MarkStale();
    }
}

Vec2 BodyLink::Velocity() const {
    if (!_box) {
        return _velocity;
    }
    _world->Sync();
    return FromBox(_box->GetLinearVelocity());
}

void BodyLink::SetVelocity(Vec2 velocity) {
    if (!_box) {
        _velocity = velocity;
        return;
    }
    _box->SetLinearVelocity(ToBox(velocity));
}

float BodyLink::AngularVelocity() const {
    if (!_box) {
        return _angularVelocity;
    }
    _world->Sync();
    return ToDegrees(_box->GetAngularVelocity());
}

void BodyLink::SetAngularVelocity(float degreesPerSecond) {
    if (!_box) {
        _angularVelocity = degreesPerSecond;
        return;
    }
    _box->SetAngularVelocity(_box->IsFixedRotation() ? 0 : ToRadians(degreesPerSecond));
}

Vec2 BodyLink::BeginStep(float step) {
    if (_isSteeredToPosition || _isSteeredToRotation) {
        Steer(step);
    }
    _startPosition = FromBox(_box->GetPosition());
    _startAngle = _box->GetAngle();
    _startCenter = FromBox(_box->GetWorldCenter());
    return FromBox(_box->GetLinearVelocity());
}

void BodyLink::Steer(float step) {
    float angle = _box->GetAngle();
    if (_isSteeredToRotation && !_box->IsFixedRotation()) {
        const float turn = DeltaAngle(ToDegrees(angle), _targetRotation);
        _box->SetAngularVelocity(ToRadians(Clamp(turn / step, -MaxAngularSpeed, MaxAngularSpeed)));
        _box->SetAngularDamping(0);
    }
    if (_isSteeredToPosition) {
        angle += _box->GetAngularVelocity() * step;
        const Vec2 center = _targetPosition + FromBox(b2Mul(b2Rot(angle), _box->GetLocalCenter()));
        const Vec2 way = ClampLength(center - FromBox(_box->GetWorldCenter()), MaxSpeed * step);
        _box->SetLinearVelocity(ToBox(way / step));
        _box->SetLinearDamping(0);
        _box->SetGravityScale(0);
    }
}

void BodyLink::StopSteering() {
    if (_isSteeredToPosition) {
        _box->SetLinearVelocity({0, 0});
    }
    if (_isSteeredToRotation) {
        _box->SetAngularVelocity(0);
    }
    SetTargetPosition(std::nullopt);
    SetTargetRotation(std::nullopt);
    ApplyDrags();
}

void BodyLink::EndStep(float step, Vec2 startVelocity) {
    const b2Vec2 position = _box->GetPosition();
    const float angle = _box->GetAngle();
    if (!position.IsValid() || !b2IsValid(angle)) {
        // No check of single values rules out every combination that makes the solver overflow.
        Place(ToBox(_startPosition), _startAngle);
        _box->SetAwake(false);
    } else {
        _endPosition = FromBox(position);
        _endAngle = angle;
    }
    _hasOutrunContacts = false;
    _isPoseWritten = false;
    _travel = FromBox(_box->GetWorldCenter()) - _startCenter;
    if (Length(_travel) > MaxBoxTravel * CapTolerance) {
        RestoreCappedSpeed(step, startVelocity);
    }
    if (_isSteeredToPosition || _isSteeredToRotation) {
        StopSteering();
    }
}

/// Box2D slows down whatever exceeds its travel for a step. A body in free flight can safely be given the rest.
void BodyLink::RestoreCappedSpeed(float step, Vec2 startVelocity) {
    const Vec2 capped = FromBox(_box->GetLinearVelocity());
    if (Length(capped) * step < MaxBoxTravel * CapTolerance || _box->GetJointList() || TouchesAnything(*_box)) {
        return;
    }
    const float gravityScale = _box->GetType() == b2_dynamicBody ? _box->GetGravityScale() : 0;
    const Vec2 uncapped = startVelocity + FromBox(_world->Box.GetGravity()) * (gravityScale * step);
    const float speed = std::min(Length(uncapped), MaxSpeed) / (1 + step * _box->GetLinearDamping());
    const Vec2 velocity = capped * std::max(1.0f, speed / Length(capped));
    _box->SetLinearVelocity(ToBox(velocity));
    Shift((velocity - capped) * step);
    _hasOutrunContacts = true;
}

void BodyLink::Shift(Vec2 offset) {
    Place(_box->GetPosition() + ToBox(offset), _box->GetAngle());
    _travel += offset;
}

void BodyLink::Place(b2Vec2 position, float angle) {
    _box->SetTransform(position, angle);
    // Box2D keeps both as they are given.
    _endPosition = FromBox(position);
    _endAngle = angle;
}

// The pose that the step has left the body in is the one that `EndStep` and every move since have noted.
void BodyLink::WritePose() {
    if (_isPoseWritten) {
        return;
    }
    _isPoseWritten = true;
    const bool hasMoved = IsPoseChanging();
    if (_isMoving && !hasMoved) {
        StopInterpolating();
    }
    _isMoving = hasMoved;

    Node& node = *_node;
    if (hasMoved || (_isDisplaced && MovesItself())) {
        node.SetPose(_endPosition, ToDegrees(_endAngle));
        node.LocalToWorld();  // Reading the pose asks to be told of its next change.
    } else if (_isDisplaced) {
        MarkStale();
    }
    _isDisplaced = false;
}

void BodyLink::PrefetchForMove() const {
    Prefetch(this);
    // Outside the writing of poses, a move marks the link stale, which reads its world and its place on that list.
    Prefetch(&StalePlace);
    Prefetch(&_world);
}

void BodyLink::StopInterpolating() {
    _isMoving = false;
    // A body that is carried is also drawn with the one above it.
    _owner.GetNode().SetDrawCorrection(MovesItself() ? std::optional(Affine{}) : std::nullopt);
}

}  // namespace engine
