#pragma once

#include <vector>

#include "engine/physics/colliders/box_collider.h"
#include "engine/physics/colliders/circle_collider.h"
#include "engine/physics/colliders/polygon_collider.h"
#include "engine/render/renderers/line_renderer.h"
#include "game/common/prelude.h"

namespace plonx {

/// Traces the collider on its node with a line made from `LineTemplate`, in world space, every frame. Disabling the
/// outline hides the line and keeps it.
class DrawColliderBase : public Component {
public:
    /// A node with a `LineRenderer` on its root.
    TemplatePtr LineTemplate;
    Ref<LineRenderer> Line;

protected:
    /// Makes the line with room for this many points; a closed loop joins the last point to the first.
    void CreateLine(std::size_t pointCount, bool closedLoop);
    /// Hands `_positions` to the line, and shows it only while `visible`.
    void ShowPositions(bool visible);

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Vec2> _positions;
};

/// The four corners of the box on the same node. The box's offset is not applied.
class DrawBoxCollider2D final : public DrawColliderBase {
    static constexpr std::size_t PointCount = 4;

    void Start() override;
    void LateUpdate() override;

    Ref<BoxCollider> _collider;
};

/// Thirteen points round the circle on the same node, whether or not the circle is enabled.
class DrawCircleCollider2D final : public DrawColliderBase {
    static constexpr std::size_t PointCount = 13;

    void Start() override;
    void LateUpdate() override;

    Ref<CircleCollider> _collider;
};

/// The outline of the polygon on the same node. It follows the outline when points are added or taken away.
class DrawPolygonCollider2D final : public DrawColliderBase {
    void Start() override;
    void LateUpdate() override;

    Ref<PolygonCollider> _collider;
};

}  // namespace plonx
