#pragma once

#include <memory>
#include <span>

#include "engine/core/math.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

namespace engine {

class BodyLink;
class Collider;

enum class BodyType {
    /// Moved by forces, contacts and joints.
    Dynamic = 0,
    /// Moved only by its velocity and its node.
    Kinematic = 1,
    /// Moved only by its node.
    Static = 2,
};

/// The motions that a dynamic body is denied, as bits.
enum class BodyConstraints {
    None = 0,
    FreezeX = 1,
    FreezeY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

constexpr BodyConstraints operator|(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr BodyConstraints operator&(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}

enum class ForceMode {
    /// Acts throughout the next step.
    Force = 0,
    /// Changes the velocity at once.
    Impulse = 1,
};

/// Lets the simulation move its node. Its shape is that of the colliders at and below the node, down to the next body.
///
/// Moving, turning, scaling or mirroring the node or an ancestor carries the body along at once. Under a body that the
/// simulation moves, a dynamic body goes its own way, while any other is carried.
/// Vectors are in world space and angles in degrees, counter-clockwise. Setting an equal value costs nothing.
/// A value that is not finite is refused and one out of range is clamped, each with a log line.
class Body final : public Component {
public:
    Body();
    ~Body() override;

    BodyType Type() const { return _type; }
    void SetType(BodyType type);

    /// A body that is not simulated stands still, its joints go slack, and nothing touches or finds its colliders.
    bool IsSimulated() const { return _isSimulated; }
    void SetSimulated(bool isSimulated);

    BodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(BodyConstraints constraints);

    /// With automatic mass the body weighs its solid colliders' areas times their densities. Off by default.
    bool UsesAutoMass() const { return _usesAutoMass; }
    void SetAutoMass(bool usesAutoMass);

    /// The mass in effect, whatever the body's type.
    float Mass() const;
    /// Sets the mass that holds while automatic mass is off; 1 by default.
    /// The colliders still say how it is spread, so one of density 0 does not shift the centre.
    void SetMass(float mass);

    /// The rotational inertia about the centre of mass, with the inertia factor.
    float Inertia() const;
    /// Multiplies the inertia that the colliders give, through every change of shape and mass.
    float InertiaFactor() const { return _inertiaFactor; }
    void SetInertiaFactor(float factor);

    /// The share of the velocity that is lost each second, roughly.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);

    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);

    /// The surface of those colliders that have no material of their own.
    const PhysicsMaterial& Material() const { return _material; }
    void SetMaterial(const PhysicsMaterial& material);

    /// No body passes through one that stands still. A continuous body does not pass through moving ones either,
    /// at some cost. Bodies as fast as bullets are treated so anyway.
    bool IsContinuous() const { return _isContinuous; }
    void SetContinuous(bool isContinuous) { _isContinuous = isContinuous; }

    /// Whether the node is drawn between its last two poses. On by default; off, the body judders.
    bool IsInterpolated() const;
    void SetInterpolated(bool isInterpolated);

    /// The node's world position.
    Vec2 Position() const;
    /// The node's world angle.
    float Rotation() const;
    Vec2 CenterOfMass() const;

    /// In units a second. Deactivating the node brings the body to rest.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// In degrees a second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// Forces act only on a simulated dynamic body, and wake it.
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void AddForceAt(Vec2 force, Vec2 point, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

    /// Gives the body, for the next step only, the velocity that takes it to the target, so that joints and contacts
    /// still act. It is at rest afterwards. While time stands still, or the body is not simulated, it moves at once.
    void MovePosition(Vec2 target);
    /// Like `MovePosition`, the shorter way round.
    void MoveRotation(float degrees);

    /// A body that has lain still for a while sleeps, and costs nothing, until something disturbs it.
    bool IsSleeping() const;
    void WakeUp();

    /// The enabled colliders that belong to this body. Valid until colliders or bodies next change.
    std::span<Collider* const> Colliders() const;

    /// The body's state in the simulation, for the physics sources only.
    BodyLink& Link() const { return *_link; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void PrefetchForTransformChange() const override;
    void OnParentChanged() override;

private:
    friend class BodyLink;

    BodyType _type = BodyType::Dynamic;
    BodyConstraints _constraints = BodyConstraints::None;
    PhysicsMaterial _material;
    float _mass = 1;
    float _inertiaFactor = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    float _gravityScale = 1;
    bool _isSimulated = true;
    bool _usesAutoMass = false;
    bool _isContinuous = false;
    std::unique_ptr<BodyLink> _link;
};

}  // namespace engine
