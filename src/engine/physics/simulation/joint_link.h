#pragma once

#include <box2d/b2_joint.h>

#include "engine/physics/joints/joint.h"
#include "engine/physics/simulation/box_units.h"
#include "engine/physics/simulation/roster.h"

namespace engine {

class BodyLink;
class PhysicsWorld;

/// What a Box2D joint is made from and cannot change afterwards, in Box2D's units.
struct JointFrame {
    b2Body* Own = nullptr;
    b2Body* Connected = nullptr;
    b2Vec2 OwnAnchor{0, 0};
    b2Vec2 ConnectedAnchor{0, 0};
    /// The own body's angle less the connected one's, at rest.
    float RestAngle = 0;
    bool CollidesConnected = false;

    bool operator==(const JointFrame&) const = default;

    /// A definition whose first body is the connected one, so that angles and travels count the own body's motion.
    template <class Definition>
    Definition Define() const {
        Definition definition;
        definition.bodyA = Connected;
        definition.bodyB = Own;
        definition.localAnchorA = ConnectedAnchor;
        definition.localAnchorB = OwnAnchor;
        definition.collideConnected = CollidesConnected;
        return definition;
    }
};

/// A spring in the terms that Box2D takes.
struct BoxSpring {
    float Stiffness = 0;
    float Damping = 0;

    /// The spring for the masses that the joint connects.
    static BoxSpring For(b2Joint& joint, const JointSpring& spring);

    template <class BoxJoint>
    void ApplyTo(BoxJoint& joint) const {
        joint.SetStiffness(Stiffness);
        joint.SetDamping(Damping);
    }
};

/// The spring, or the fallback's values where its own are not finite.
JointSpring Checked(const JointSpring& spring, const JointSpring& fallback);

/// Keeps a Box2D joint in line with the component and the two bodies.
/// It is attached while the component is enabled. Changes are only noted, and applied by the next `Sync`.
class JointLink {
public:
    RosterPlace StalePlace;
    RosterPlace WaitingPlace;
    RosterPlace BreakablePlace;

    explicit JointLink(Joint& owner) : _owner(owner) {}

    Joint& Owner() const { return _owner; }

    /// Null for the world, and once that node has gone.
    Node* ConnectedNode() const { return _connectedNode.Get(); }
    /// Says whether that is another node than before.
    bool Connect(Node* node);

    /// Takes the present angle between the two nodes for the angle at rest.
    void MeasureRestAngle();
    /// How far the own node has turned from the angle at rest, in degrees.
    float Deflection();

    void Attach();
    void Detach();
    /// Destroys the Box2D joint, and lets go of both bodies.
    void LeaveBodies();

    void MarkStale();
    /// A sync of one of its bodies has left that body as it was. The joint keeps its turn among those to sync, so that
    /// the joints that a sync remakes are made in the same order, and skips it unless something else calls for one.
    void MarkUnchanged();
    /// A setting has changed, which the bodies are to feel even if they sleep.
    void MarkTuningStale();
    void MarkFrameStale();
    void Sync();
    /// Whether the joint has been synced since the last step began. It then has the frame that its bodies' poses and
    /// scales gave at that sync, which only a sync of one of them that moves, rescales or changes it can alter.
    bool IsSyncedSinceStep() const;

    /// Whether the last step has loaded the joint beyond its strength.
    bool IsOverloaded(float step) const;

private:
    float RelativeAngle() const;
    void FollowMirroring();
    bool JoinBodies();
    JointFrame MakeFrame();
    void DestroyBoxJoint();

    Joint& _owner;
    PhysicsWorld* _world = nullptr;
    b2Joint* _box = nullptr;
    /// The world's count of steps at the last sync, and whether there has been one since the link was attached.
    std::uint64_t _syncedAtStep = 0;
    bool _isSynced = false;
    /// Something other than an unchanged body has called for a sync since the last.
    bool _isStale = false;
    BodyLink* _own = nullptr;
    BodyLink* _connected = nullptr;
    Ref<Node> _connectedNode;
    JointFrame _frame;
    float _restAngle = 0;
    bool _holdsWorld = true;
    bool _wasOwnMirrored = false;
    bool _wasConnectedMirrored = false;
    bool _isTuningStale = false;
    bool _isFrameStale = false;
};

}  // namespace engine
