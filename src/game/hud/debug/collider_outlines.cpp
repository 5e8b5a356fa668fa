/*
 * Draws collider shapes as lines for debugging. `Start` of each class finds the collider and
 * creates the line, and `LateUpdate` then recomputes the points in world space and passes them on
 * through `ShowPositions`. A missing collider hides the line instead of failing.
 */
#include "game/hud/debug/collider_outlines.h"

#include <numbers>

namespace plonx {

void DrawColliderBase::CreateLine(std::size_t pointCount, bool closedLoop) {
    Node& line = Instantiate(LineTemplate, GetNode());
    line.SetLocalPosition({0, 0});
    Line = line.RequireComponent<LineRenderer>();
    // The points have already been through the node's matrix; in local space the line would apply
    // the transform a second time.
    Line->UseWorldSpace = true;
    if (closedLoop) {
        // Only ever switched on, so an open outline keeps whatever the template has.
        Line->Loop = true;
    }
    _positions.resize(pointCount);
    // `OnEnable` does nothing while there is no line, so the line takes over the component's state
    // here.
    Line->SetEnabled(IsActiveAndEnabled());
}

void DrawColliderBase::ShowPositions(bool visible) {
    if (!Line) {
        return;
    }
    Line->SetEnabled(visible);
    Line->SetPoints(_positions);
}

void DrawColliderBase::OnEnable() {
    if (Line) {
        Line->SetEnabled(true);
    }
}

void DrawColliderBase::OnDisable() {
    if (Line) {
        Line->SetEnabled(false);
    }
}

void DrawBoxCollider2D::Start() {
    CreateLine(PointCount, true);
    _collider = GetNode().GetComponent<BoxCollider>();
}

void DrawBoxCollider2D::LateUpdate() {
    if (!_collider) {
        ShowPositions(false);
        return;
    }
    // Corners lie half a size from the node's origin: a size of 2 by 1 gives x of ±1 and y of ±0.5
    // before the transform. They go round in order, as the line joins neighbours.
    const Vec2 half = _collider->Size() / 2.0f;
    const Affine toWorld = GetNode().DrawMatrix();
    _positions[0] = toWorld.Point({half.x, half.y});
    _positions[1] = toWorld.Point({-half.x, half.y});
    _positions[2] = toWorld.Point({-half.x, -half.y});
    _positions[3] = toWorld.Point({half.x, -half.y});
    ShowPositions(_collider->IsEnabled());
}

void DrawCircleCollider2D::Start() {
    CreateLine(PointCount, true);
    _collider = GetNode().GetComponent<CircleCollider>();
}

void DrawCircleCollider2D::LateUpdate() {
    if (!_collider) {
        ShowPositions(false);
        return;
    }
    const Vec2 centre = GetNode().DrawMatrix().Origin;
    // Only the horizontal scale counts, so the outline stays round on a node scaled unevenly.
    const float radius = _collider->Radius() * GetNode().LossyScale().x;
    // A thirteenth of a turn, about 27.7 degrees. The last point stops one step short of the
    // first, and the loop closes that gap.
    constexpr float StepRadians = 2 * std::numbers::pi_v<float> / static_cast<float>(PointCount);
    for (std::size_t i = 0; i < PointCount; ++i) {
        const float angle = StepRadians * static_cast<float>(i);
        _positions[i] = centre + radius * Vec2(std::cos(angle), std::sin(angle));
    }
    ShowPositions(true);
}

void DrawPolygonCollider2D::Start() {
    _collider = GetNode().GetComponent<PolygonCollider>();
    // Whether the outline closes is the template's to say.
    CreateLine(_collider ? _collider->Points().size() : 0, false);
}

void DrawPolygonCollider2D::LateUpdate() {
    if (!_collider) {
        ShowPositions(false);
        return;
    }
    const std::vector<Vec2>& path = _collider->Points();
    const Affine toWorld = GetNode().DrawMatrix();
    // The number of points may have changed since the last frame, and the loop below writes by
    // index.
    _positions.resize(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        _positions[i] = toWorld.Point(path[i]);
    }
    ShowPositions(_collider->IsEnabled());
}

}  // namespace plonx
