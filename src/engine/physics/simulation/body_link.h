#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/cosine_and_sine.h"
#include "engine/core/prefetch.h"
#include "engine/physics/body.h"
#include "engine/physics/simulation/box_units.h"
#include "engine/physics/simulation/roster.h"
#include "engine/physics/simulation/safe_values.h"
#include "engine/scene/node.h"

namespace engine {

class JointLink;
class PhysicsWorld;

/// Keeps a Box2D body and its node in line with each other.
/// It is attached while the component is enabled. Changes are only noted, and applied by the next `Sync`.
class alignas(64) BodyLink {
    // What the passes of a step over all bodies and the drawing between steps read and write of a link comes first,
    // and fills one line of the processor's cache up to the flags. The rest is seldom read. With the node and the
    // switch of interpolation here, drawing between steps and writing the poses read nothing of the component.
    b2Body* _box = nullptr;
    /// The component's node, while the link is attached.
    Node* _node = nullptr;
    Vec2 _startPosition;
    float _startAngle = 0;
    /// Where the centre of mass starts the step.
    Vec2 _startCenter;
    Vec2 _travel;
    float _thickness = 0;
    /// Where the last step has left the body: the pose of the Box2D body from the end of the step until it is
    /// written to the node, and afterwards what the body is drawn moving to until the next step, or until it stops.
    Vec2 _endPosition;
    float _endAngle = 0;
    bool _isMoving : 1 = false;
    bool _isDisplaced : 1 = false;
    bool _isPoseWritten : 1 = false;
    bool _hasOutrunContacts : 1 = false;
    /// Whether the next step is to take the body to the target position, and to the target rotation.
    bool _isSteeredToPosition : 1 = false;
    bool _isSteeredToRotation : 1 = false;
    bool _isInterpolated : 1 = true;

public:
    RosterPlace DepthPlace;
    RosterPlace StalePlace;
    RosterPlace MassPlace;

    explicit BodyLink(Body& owner) : _owner(owner) {}

    /// The attached body on a node, or null.
    static BodyLink* On(const Node& node);
    /// The same, which is `likely` if that is attached there: a node has at most one attached body, and a link that was
    /// found before is in cache where the node's other parts are not.
    static BodyLink* On(const Node& node, BodyLink* likely) {
        return likely && likely->_box && likely->_node == &node ? likely : On(node);
    }
    /// Null for the body of a static collider.
    static BodyLink* Of(b2Body& body) { return reinterpret_cast<BodyLink*>(body.GetUserData().pointer); }

    Body& Owner() const { return _owner; }
    bool IsAttached() const { return _box != nullptr; }
    /// Whether the node is drawn between the body's last two poses.
    bool IsInterpolated() const { return _isInterpolated; }
    void SetInterpolated(bool isInterpolated) { _isInterpolated = isInterpolated; }
    b2Body& Box() const { return *_box; }
    /// The Box2D body, brought up to date, when forces act on it; otherwise null.
    b2Body* Pushable();
    /// Where the next step is to take the body, if anywhere.
    void SetTargetPosition(std::optional<Vec2> position);
    void SetTargetRotation(std::optional<float> degrees);

    void Attach();
    void Detach();

    std::span<Collider* const> Colliders() const { return _colliders; }
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddJoint(JointLink& joint) { _joints.push_back(&joint); }
    void RemoveJoint(JointLink& joint) { std::erase(_joints, &joint); }

    /// The node's pose, or a setting, may have changed.
    void MarkStale();
    void MarkMassStale();
    void NoteNodeMoved();
    void Sync();
    void SyncMass();

    float Mass() const { return _mass; }
    float Inertia() const { return _inertia; }
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// Gives the velocity that the body starts the step with, which `EndStep` is to be given back.
    Vec2 BeginStep(float step);
    /// Completes what Box2D did to the body in the step.
    void EndStep(float step, Vec2 startVelocity);
    /// Start to fetch what `BeginStep` and `EndStep` read beyond the link, which is more for a body that is steered.
    void PrefetchForBeginStep() const;
    void PrefetchForEndStep() const;
    /// How far the step has moved the centre of mass.
    Vec2 Travel() const { return _travel; }
    /// Whether the step took the body farther than Box2D has looked for contacts.
    bool HasOutrunContacts() const { return _hasOutrunContacts; }
    /// The thickness of the thinnest solid piece.
    float Thickness() const { return _thickness; }
    /// Corrects where the step has taken the body.
    void Shift(Vec2 offset);
    /// Gives the node the body's pose, once after each step. The bodies above it must have done so first.
    void WritePose();
    /// Whether `WritePose` has been called since the step ended.
    bool IsPoseWritten() const { return _isPoseWritten; }
    /// Start to fetch what `WritePose` reads beyond the link, the node, if the step has moved the body or its node has
    /// been carried along.
    void PrefetchNodeForPose() const;
    /// Start to fetch what `NoteNodeMoved` reads.
    void PrefetchForMove() const;
    /// Draws the node at this share of the way through the last step.
    void Interpolate(float fraction);
    /// Start to fetch what `Interpolate` reads beyond the link: the node.
    void PrefetchNode() const;

private:
    bool MovesItself() const;
    void SyncDepth();
    /// Says whether the body has moved; `isRescaled`, whether the node's scale differs from that of the last sync.
    bool SyncPose(bool& isRescaled);
    bool SyncSettings();
    void ApplyDrags();
    void RebuildRail();
    void Steer(float step);
    void StopSteering();
    void RestoreCappedSpeed(float step, Vec2 startVelocity);
    /// Moves the Box2D body, and notes where it now is.
    void Place(b2Vec2 position, float angle);
    bool IsPoseChanging() const { return _endPosition != _startPosition || _endAngle != _startAngle; }
    /// Whether `WritePose` is still to touch the node: to move it, to end its interpolation, or to carry it along.
    bool WritesNode() const { return !_isPoseWritten && (IsPoseChanging() || _isMoving || _isDisplaced); }
    void StopInterpolating();

    Body& _owner;
    PhysicsWorld* _world = nullptr;
    Vec2 _targetPosition;
    float _targetRotation = 0;
    std::size_t _depth = 0;
    float _mass = 1;
    float _inertia = 1;
    /// The velocities that the body starts with, while it is not attached.
    Vec2 _velocity;
    float _angularVelocity = 0;
    /// The joint to the world that denies the body its frozen directions, and which those are.
    b2Joint* _rail = nullptr;
    BodyConstraints _railed = BodyConstraints::None;
    /// The node's scale at the last sync, which the joints' anchors follow. Not a number before the first.
    Vec2 _syncedScale{std::numeric_limits<float>::quiet_NaN()};
    std::vector<Collider*> _colliders;
    std::vector<JointLink*> _joints;

    /// How far into a Box2D body its pose and centre of mass reach, and its velocity.
    static constexpr std::size_t BoxPoseBytes = 60;
    static constexpr std::size_t BoxVelocityBytes = 72;
    /// How far into a node its pose and its draw correction reach.
    static constexpr std::size_t NodePoseBytes = 128;
};

// The fetches are inline, since the passes over all bodies ask for them of every body, and each is a test or two.

inline void BodyLink::PrefetchForBeginStep() const {
    if (!_box) {
        return;
    }
    if (_isSteeredToPosition || _isSteeredToRotation) {
        // Steering reads the targets, and sets the velocities and drags.
        Prefetch(&_targetPosition, sizeof(_targetPosition) + sizeof(_targetRotation));
        Prefetch(_box, sizeof(b2Body));
    } else {
        Prefetch(_box, BoxVelocityBytes);
    }
}

inline void BodyLink::PrefetchForEndStep() const {
    if (!_box) {
        return;
    }
    if (_isSteeredToPosition || _isSteeredToRotation) {
        // Ending the steering stops the body and gives it the component's drags again.
        Prefetch(_box, sizeof(b2Body));
        Prefetch(&_owner, sizeof(Body));
    } else {
        Prefetch(_box, BoxPoseBytes);
    }
}

inline void BodyLink::PrefetchNodeForPose() const {
    if (WritesNode()) {
        _node->PrefetchPose();
    }
}

// Inline, since every frame asks it of every body, and most of them have moved in the last step.
inline void BodyLink::Interpolate(float fraction) {
    if (!_isMoving) {
        return;
    }
    if (fraction >= 1 || !_isInterpolated) {
        StopInterpolating();
        return;
    }
    // Nothing moves the body between the step and its drawing without ending the interpolation.
    const Vec2 turnBack = CosineAndSine((_startAngle - _endAngle) * (1 - fraction));
    Affine correction{turnBack, Perpendicular(turnBack)};
    correction.Origin = Mix(_startPosition, _endPosition, fraction) - correction.Vector(_endPosition);
    _node->SetDrawCorrection(correction);
}

inline void BodyLink::PrefetchNode() const {
    if (_isMoving) {
        Prefetch(_node, NodePoseBytes);
    }
}

}  // namespace engine
