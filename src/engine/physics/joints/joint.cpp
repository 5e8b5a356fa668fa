/*
 * Keeps the anchors, break loads and connection that joints share. The setters for anchors and
 * loads leave the Box2D joint alone: they store the value and mark the link stale. Automatic
 * values are measured from the nodes' poses on waking, and again when an anchor or the connection
 * changes after that.
 */
#include "engine/physics/joints/joint.h"

#include "engine/physics/body.h"
#include "engine/physics/simulation/body_link.h"
#include "engine/physics/simulation/joint_link.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// Anchors follow a node as its body does: turned and scaled, but never skewed.
Affine AnchorSpace(const Node* node) {
    if (!node) {
        return {};
    }
    const SafePose pose = SafePose::Of(*node);
    return Affine::FromPose(pose.Position, DeltaAngle(0, pose.Rotation), pose.Scale);
}

Body* BodyOn(const Node* node) {
    if (!node) {
        return nullptr;
    }
    // A body linked to the node takes precedence; the component is looked up only where there is
    // no link.
    const BodyLink* attached = BodyLink::On(*node);
    return attached ? &attached->Owner() : node->GetComponent<Body>();
}

}  // namespace

Joint::Joint(bool hasAutoConnectedAnchor)
    : _hasAutoConnectedAnchor(hasAutoConnectedAnchor), _link(std::make_unique<JointLink>(*this)) {}

Joint::~Joint() = default;

Body* Joint::AttachedBody() const {
    return BodyOn(&GetNode());
}

Body* Joint::ConnectedBody() const {
    // Looked up from the node at each call, which is how a body that replaced another there is
    // found.
    return BodyOn(_link->ConnectedNode());
}

void Joint::SetConnectedBody(Body* body) {
    // `Connect` has to run first, since `Awake` measures against the node it sets. A joint not yet
    // awake measures when it wakes.
    if (_link->Connect(body ? &body->GetNode() : nullptr) && IsAwake()) {
        Awake();
    }
}

void Joint::SetAnchor(Vec2 anchor) {
    anchor = Checked(anchor, _anchor, MaxCoordinate, "an anchor");
    // `exchange` stores the new anchor and returns the old one, so an equal value measures nothing
    // again.
    if (std::exchange(_anchor, anchor) != anchor) {
        Remeasure();
    }
}

void Joint::SetConnectedAnchor(Vec2 anchor) {
    // Cleared first, or the `Measure` that `Remeasure` runs would overwrite the anchor given here.
    _hasAutoConnectedAnchor = false;
    anchor = Checked(anchor, _connectedAnchor, MaxCoordinate, "an anchor");
    if (std::exchange(_connectedAnchor, anchor) != anchor) {
        Remeasure();
    }
}

void Joint::SetAutoConnectedAnchor(bool isAutomatic) {
    if (std::exchange(_hasAutoConnectedAnchor, isAutomatic) != isAutomatic) {
        Remeasure();
    }
}

void Joint::SetCollidesConnected(bool collides) {
    Retune(_collidesConnected, collides);
}

void Joint::SetBreakForce(float force) {
    Retune(_breakForce, Checked(force, Unbreakable, 0, Unbreakable, "a break force"));
}

void Joint::SetBreakTorque(float torque) {
    Retune(_breakTorque, Checked(torque, Unbreakable, 0, Unbreakable, "a break torque"));
}

Vec2 Joint::WorldAnchor() const {
    return AnchorSpace(&GetNode()).Point(_anchor);
}

Vec2 Joint::WorldConnectedAnchor() const {
    return AnchorSpace(_link->ConnectedNode()).Point(_connectedAnchor);
}

void Joint::Measure() {
    if (_hasAutoConnectedAnchor) {
        // Carries the own anchor into the world and back into the connected node's space, so that
        // both meet at one point. With that node at (10, 0), unturned and unscaled, a world anchor
        // of (12, 3) becomes (2, 3).
        const Vec2 anchor = AnchorSpace(_link->ConnectedNode()).Inverse().Point(WorldAnchor());
        _connectedAnchor = Checked(anchor, {0, 0}, MaxCoordinate, "an anchor");
    }
}

void Joint::Remeasure() {
    if (IsAwake()) {
        Measure();
        _link->MarkStale();
    }
}

void Joint::RequestTuning() {
    _link->MarkTuningStale();
}

void Joint::RequestRebuild() {
    _link->MarkFrameStale();
}

// Measured now and not at the first step, before which a save may pose the bodies otherwise.
void Joint::Awake() {
    _link->MeasureRestAngle();
    Measure();
}

void Joint::OnEnable() {
    _link->Attach();
}

void Joint::OnDisable() {
    _link->Detach();
}

}  // namespace engine
