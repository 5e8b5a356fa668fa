/*
 * Brings a Box2D joint in line with its component in two stages. Marking sets flags and puts the
 * link among the world's stale joints; the later sync claims both bodies, builds a frame and
 * compares it with the last one. A changed frame destroys the Box2D joint and makes another, while
 * an equal one keeps it and only tunes it. Attaching comes first, since syncing uses the world
 * unchecked. The rest angle is kept in degrees and follows the mirroring of the two nodes.
 */
#include "engine/physics/simulation/joint_link.h"

#include "engine/physics/simulation/physics_world.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// Stiffer than any step can resolve.
constexpr float MaxFrequency = 500;

// The node's scale goes into the anchor here, because a Box2D body has none. Without a node the
// anchor is a point of the world and stays unscaled.
b2Vec2 BoxAnchor(Vec2 anchor, const Node* node) {
    return ToBox(ClampLength(node ? anchor * SafePose::Of(*node).Scale : anchor, MaxCoordinate));
}

bool IsMirrored(const Node* node) {
    return node && node->IsMirrored();
}

}  // namespace

BoxSpring BoxSpring::For(b2Joint& joint, const JointSpring& spring) {
    BoxSpring result;
    // The result depends on the masses of both bodies, so it holds only until one of them changes.
    b2LinearStiffness(result.Stiffness, result.Damping, std::min(spring.Frequency, MaxFrequency), spring.DampingRatio,
                      joint.GetBodyA(), joint.GetBodyB());
    return result;
}

JointSpring Checked(const JointSpring& spring, const JointSpring& fallback) {
    return {Checked(spring.Frequency, fallback.Frequency, 0, AnyFloat, "a spring's frequency"),
            Checked(spring.DampingRatio, fallback.DampingRatio, 0, MaxFactor, "a damping ratio")};
}

bool JointLink::Connect(Node* node) {
    // A connected node that has gone also reads as null, so for null the flag decides. Connecting
    // to the world after such a loss therefore counts as a change.
    if (node ? _connectedNode == node : _holdsWorld) {
        return false;
    }
    _connectedNode = node;
    _holdsWorld = node == nullptr;
    MarkStale();
    return true;
}

float JointLink::RelativeAngle() const {
    const Node* connected = ConnectedNode();
    return DeltaAngle(connected ? SafePose::Of(*connected).Rotation : 0, SafePose::Of(_owner.GetNode()).Rotation);
}

void JointLink::MeasureRestAngle() {
    _restAngle = RelativeAngle();
    _wasOwnMirrored = _owner.GetNode().IsMirrored();
    _wasConnectedMirrored = IsMirrored(ConnectedNode());
}

void JointLink::FollowMirroring() {
    const bool ownFlipped = _owner.GetNode().IsMirrored() != _wasOwnMirrored;
    const bool connectedFlipped = IsMirrored(ConnectedNode()) != _wasConnectedMirrored;
    if (!ownFlipped && !connectedFlipped) {
        return;
    }
    // Taken before the measurement below overwrites it. With 30 degrees at rest, flipping both
    // nodes gives -30, as does flipping the own node of a joint held by the world.
    const float mirroredAngle = -_restAngle;
    // When only one of two bodies is flipped, they are to stay as the flip has left them.
    MeasureRestAngle();
    if (ownFlipped && (connectedFlipped || _holdsWorld)) {
        _restAngle = mirroredAngle;
    }
}

float JointLink::Deflection() {
    if (!_owner.IsAwake()) {
        return 0;
    }
    // Otherwise a flip since the last sync would read as a deflection.
    FollowMirroring();
    return DeltaAngle(_restAngle, RelativeAngle());
}

void JointLink::Attach() {
    _world = &PhysicsWorld::Get();
    _isSynced = false;
    // The world must be set by now, or the link would not join the stale joints.
    MarkStale();
}

void JointLink::Detach() {
    if (!_world) {
        return;
    }
    // This needs the world to destroy the Box2D joint, so the pointer is cleared last.
    LeaveBodies();
    _world->StaleJoints.Remove(*this);
    _world->WaitingJoints.Remove(*this);
    _world = nullptr;
}

void JointLink::LeaveBodies() {
    // Box2D looks for contacts between the two again only when it is asked to.
    if (_box && !_frame.CollidesConnected) {
        for (const Collider* collider : _own->Colliders()) {
            collider->Link().MarkFilterStale();
        }
    }
    DestroyBoxJoint();
    for (BodyLink* body : {std::exchange(_own, nullptr), std::exchange(_connected, nullptr)}) {
        if (body) {
            body->RemoveJoint(*this);
        }
    }
}

void JointLink::DestroyBoxJoint() {
    if (_box) {
        _world->Box.DestroyJoint(std::exchange(_box, nullptr));
        _world->BreakableJoints.Remove(*this);
    }
}

void JointLink::MarkStale() {
    _isStale = true;
    if (_world) {
        _world->StaleJoints.Add(*this);
    }
}

void JointLink::MarkUnchanged() {
    if (_world) {
        _world->StaleJoints.Add(*this);
    }
}

void JointLink::MarkTuningStale() {
    _isTuningStale = true;
    MarkStale();
}

void JointLink::MarkFrameStale() {
    _isFrameStale = true;
    MarkStale();
}

/// False while a body is missing, or both ends are on the same.
bool JointLink::JoinBodies() {
    BodyLink* own = BodyLink::On(_owner.GetNode(), _own);
    BodyLink* connected = ConnectedNode() ? BodyLink::On(*ConnectedNode(), _connected) : nullptr;
    if (!own || own == connected || (!connected && !_holdsWorld)) {
        LeaveBodies();
        return false;
    }
    // `_frame` still holds the old collision setting here, which `LeaveBodies` needs to tell
    // whether contacts must be looked for again.
    if (own != _own || connected != _connected || _owner.CollidesConnected() != _frame.CollidesConnected) {
        LeaveBodies();
        _own = own;
        _connected = connected;
        own->AddJoint(*this);
        if (connected) {
            connected->AddJoint(*this);
        }
    }
    return true;
}

JointFrame JointLink::MakeFrame() {
    FollowMirroring();
    JointFrame frame{.Own = &_own->Box(),
                     .Connected = _connected ? &_connected->Box() : &_world->Ground,
                     .OwnAnchor = BoxAnchor(_owner.Anchor(), &_owner.GetNode()),
                     .ConnectedAnchor = BoxAnchor(_owner.ConnectedAnchor(), ConnectedNode()),
                     .CollidesConnected = _owner.CollidesConnected()};
    // Box2D counts whole turns, which the joint must not try to unwind.
    const float turns = std::round((ToDegrees(frame.Own->GetAngle() - frame.Connected->GetAngle()) - _restAngle) / 360);
    // With 30 degrees at rest and bodies 750 apart, (750 - 30) / 360 gives 2 turns, and the joint
    // rests at 750 rather than pulling back by 720.
    frame.RestAngle = ToRadians(_restAngle + turns * 360);
    return frame;
}

bool JointLink::IsSyncedSinceStep() const {
    return _isSynced && _world && _syncedAtStep == _world->Steps();
}

void JointLink::Sync() {
    if (!std::exchange(_isStale, false) && IsSyncedSinceStep()) {
        return;
    }
    _isSynced = true;
    _syncedAtStep = _world->Steps();
    if (!JoinBodies()) {
        _world->WaitingJoints.Add(*this);
        return;
    }
    const JointFrame frame = MakeFrame();
    const bool canAct = frame.Own->GetType() == b2_dynamicBody || frame.Connected->GetType() == b2_dynamicBody;
    // The flag is exchanged first, so that it is cleared whichever condition holds.
    if (std::exchange(_isFrameStale, false) || frame != _frame || !canAct) {
        DestroyBoxJoint();
    }
    _frame = frame;
    if (!canAct) {
        return;
    }

    // Other syncs let sleeping bodies sleep on.
    if (std::exchange(_isTuningStale, false) || !_box) {
        frame.Own->SetAwake(true);
        frame.Connected->SetAwake(true);
    }
    if (!_box) {
        _box = _owner.Create(_world->Box, frame);
    }
    _owner.Tune(*_box);
    if (std::min(_owner.BreakForce(), _owner.BreakTorque()) < Joint::Unbreakable) {
        _world->BreakableJoints.Add(*this);
    }
}

// Needs a Box2D joint: links are among the breakable ones only while they have it. A load equal to
// the limit still holds.
bool JointLink::IsOverloaded(float step) const {
    return _box->GetReactionForce(1 / step).Length() / BoxScale > _owner.BreakForce() ||
           std::abs(_box->GetReactionTorque(1 / step)) / BoxTorqueScale > _owner.BreakTorque();
}

}  // namespace engine
