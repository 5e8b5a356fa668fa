#pragma once

#include <limits>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class b2Joint;
class b2World;

namespace engine {

class Body;
class JointLink;
struct JointFrame;

/// The range of a joint's angle, in degrees, or of its travel, in world units.
struct JointLimits {
    float Lower = 0;
    float Upper = 0;

    bool operator==(const JointLimits&) const = default;
};

/// Drives a joint.
struct JointMotor {
    /// In degrees or units a second.
    float Speed = 0;
    /// The greatest torque or force that the motor applies.
    float MaxForce = 10000;

    bool operator==(const JointMotor&) const = default;
};

/// How a spring swings.
struct JointSpring {
    /// In swings a second.
    float Frequency = 1;
    /// 0 swings for ever, and 1 just settles without swinging.
    float DampingRatio = 0;

    bool operator==(const JointSpring&) const = default;
};

/// Ties the body on its node to another body, or to the world.
///
/// The joint takes its rest angle, and whatever else is automatic, from the poses at the moment it wakes or is given
/// another body, and keeps them when it is switched off and on. Scaling and mirroring move the anchors and the rest
/// angle, but never a limit, an axis, a length or a motor. While either node lacks its body, or both ends are on one
/// body, the joint does nothing. Setting an equal value costs nothing.
class Joint : public Component {
public:
    static constexpr float Unbreakable = std::numeric_limits<float>::max();

    /// Raised when the load has broken the joint, which then destroys itself.
    Event<> OnBroken;

    ~Joint() override;

    /// The body on the joint's own node, or null.
    Body* AttachedBody() const;

    /// Null stands for the world. When the body is replaced by another on its node, the joint holds on to that one.
    Body* ConnectedBody() const;
    void SetConnectedBody(Body* body);

    /// Where the joint holds its own body, in the space of its node.
    Vec2 Anchor() const { return _anchor; }
    void SetAnchor(Vec2 anchor);

    /// Where it holds the connected body, in the space of that body's node, or in world space.
    Vec2 ConnectedAnchor() const { return _connectedAnchor; }
    /// Also turns the automatic connected anchor off.
    void SetConnectedAnchor(Vec2 anchor);

    /// Whether the connected anchor is put where the own anchor is.
    /// On by default, except for distance and spring joints.
    bool HasAutoConnectedAnchor() const { return _hasAutoConnectedAnchor; }
    void SetAutoConnectedAnchor(bool isAutomatic);

    /// Whether the two bodies still collide. Off by default.
    bool CollidesConnected() const { return _collidesConnected; }
    void SetCollidesConnected(bool collides);

    float BreakForce() const { return _breakForce; }
    void SetBreakForce(float force);
    float BreakTorque() const { return _breakTorque; }
    void SetBreakTorque(float torque);

    Vec2 WorldAnchor() const;
    Vec2 WorldConnectedAnchor() const;

    /// The joint's state in the simulation, for the physics sources only.
    JointLink& Link() const { return *_link; }

protected:
    explicit Joint(bool hasAutoConnectedAnchor = true);

    /// Makes the Box2D joint. `Tune` is called next.
    virtual b2Joint* Create(b2World& world, const JointFrame& frame) const = 0;
    /// Applies the settings that can change in a running Box2D joint.
    virtual void Tune(b2Joint& /*joint*/) const {}
    /// Takes the anchors and lengths that are automatic from the present poses.
    virtual void Measure();

    /// Stores a setting that `Tune` applies.
    template <class T>
    void Retune(T& field, const T& value) {
        if (field != value) {
            field = value;
            RequestTuning();
        }
    }

    void RequestTuning();
    /// To be called when a setting has changed that only `Create` applies.
    void RequestRebuild();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class JointLink;

    void Remeasure();

    Vec2 _anchor{0, 0};
    Vec2 _connectedAnchor{0, 0};
    float _breakForce = Unbreakable;
    float _breakTorque = Unbreakable;
    bool _hasAutoConnectedAnchor;
    bool _collidesConnected = false;
    std::unique_ptr<JointLink> _link;
};

}  // namespace engine
