#pragma once

#include <span>
#include <vector>

#include "engine/physics/colliders/collider.h"

namespace engine {

/// An open line that is solid from both sides. It weighs nothing, and passes through other polylines.
class PolylineCollider final : public Collider {
public:
    /// Points that repeat the one before are passed over.
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::span<const Vec2> points);
    void SetPoints(std::initializer_list<Vec2> points) { SetPoints(std::span(points)); }

    /// Half the line's thickness. It does not scale with the node.
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    void BuildShape(ShapeBuilder& shape) const override;

    std::vector<Vec2> _points;
    float _radius = 0;
};

}  // namespace engine
