/*
 * Simulates the line as a chain of bodies, one for each point, and draws it through their
 * positions. OnInitialized spawns the segments, freezes the ends and joins neighbours; after that
 * FixedUpdate moves the ends and refreshes the collider, while LateUpdate draws. Both refill the
 * shared buffer _positions through ReadSegments, with physics positions for the collider and draw
 * positions for the line, so it must be read afresh before each use.
 */
#include "game/functions_tools/joints/visualizers/connecting_tool_line_physics_visualizer.h"

#include "engine/physics/body.h"
#include "engine/physics/joints/hinge_joint.h"
#include "game/functions_tools/joints/visualizers/line_visualization_jobs.h"

namespace plonx {

namespace {

/// How far a segment turns against the next, either way.
constexpr float MaxBend = 15;

/// Lets the chain come to rest, and sleep.
constexpr float SegmentDrag = 2;

void CreateJoint(Node& first, Node& second) {
    auto& hinge = first.AddComponent<HingeJoint>();
    // The anchor is the place of the first node in the second one's own space, so the segments
    // must already stand where the hinge is to hold them.
    hinge.SetConnectedAnchor(second.InverseTransformPoint(first.Position()));
    hinge.SetConnectedBody(&second.RequireComponent<Body>());
    hinge.SetLimits({-MaxBend, MaxBend});
}

}  // namespace

void ConnectingToolLinePhysicsVisualizer::OnInitialized() {
    SpawnSegments(PrepareLine());
    SetSegmentsJoints();
    DrawRope(_positions);
    UpdateCollider(_positions);
}

void ConnectingToolLinePhysicsVisualizer::FixedUpdate() {
    if (HasPoints()) {
        UpdateEndpointsPositions();
        ReadSegments(&Node::Position);
        UpdateCollider(_positions);
    }
}

void ConnectingToolLinePhysicsVisualizer::LateUpdate() {
    if (!HasPoints()) {
        return;
    }
    if (Time::Scale() == 0) {
        CarrySegments();
    }
    ReadSegments(&Node::DrawPosition);
    DrawRope(_positions);
}

// The chain has the full length of the link, however close the ends of a loaded one have come.
void ConnectingToolLinePhysicsVisualizer::SpawnSegments(std::size_t segmentsCount) {
    // The exchange leaves the list empty, so new segments are numbered from 0 and match _positions
    // index for index.
    for (const Ref<Node>& segment : std::exchange(_ropeSegments, {})) {
        segment->Destroy();
    }
    _positions.resize(segmentsCount);
    ConnectingToolAnimatedLineVisualizationJob{From().GetPointPosition(), To().GetPointPosition(),
                                               StartDistanceBetweenPoints()}
        .Execute(_positions);
    for (const Vec2 position : _positions) {
        Node& segment = GetNode().AddChild(fmt::format("Segment {0}", _ropeSegments.size()));
        segment.SetPosition(position);
        auto& body = segment.AddComponent<Body>();
        body.SetDrag(SegmentDrag);
        body.SetAngularDrag(SegmentDrag);
        _ropeSegments.emplace_back(segment);
    }
}

void ConnectingToolLinePhysicsVisualizer::SetSegmentsJoints() const {
    // The chain's pull must not drag the ends off the tool's points, so their positions are set by
    // code instead.
    for (const Ref<Node>& end : {_ropeSegments.front(), _ropeSegments.back()}) {
        end->RequireComponent<Body>().SetConstraints(BodyConstraints::FreezePosition);
    }
    // Five segments get four hinges, from 0-1 to 3-4.
    for (std::size_t i = 0; i + 1 < _ropeSegments.size(); ++i) {
        CreateJoint(*_ropeSegments[i], *_ropeSegments[i + 1]);
    }
}

void ConnectingToolLinePhysicsVisualizer::UpdateEndpointsPositions() const {
    _ropeSegments.front()->SetPosition(From().GetPointPosition());
    _ropeSegments.back()->SetPosition(To().GetPointPosition());
}

// No step pulls the chain after an end that is dragged or rewound while time stands still.
void ConnectingToolLinePhysicsVisualizer::CarrySegments() {
    // Physics positions are read here, not draw positions, because the result is written back to
    // the nodes.
    ReadSegments(&Node::Position);
    PinLineEnds(_positions, From().GetPointPosition(), To().GetPointPosition());
    for (std::size_t i = 0; i < _positions.size(); ++i) {
        _ropeSegments[i]->SetPosition(_positions[i]);
    }
    // FixedUpdate does this otherwise, but it has no step to run in while time stands still.
    UpdateCollider(_positions);
}

void ConnectingToolLinePhysicsVisualizer::ReadSegments(Vec2 (Node::*position)() const) {
    for (std::size_t i = 0; i < _positions.size(); ++i) {
        _positions[i] = (*_ropeSegments[i].*position)();
    }
}

}  // namespace plonx
