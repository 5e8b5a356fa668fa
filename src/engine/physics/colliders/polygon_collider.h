#pragma once

#include <span>
#include <vector>

#include "engine/physics/colliders/collider.h"
#include "engine/physics/geometry/convex.h"

namespace engine {

/// The inside of a closed outline, which may be concave and run either way round, but should not cross itself.
class PolygonCollider final : public Collider {
public:
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::span<const Vec2> points);
    void SetPoints(std::initializer_list<Vec2> points) { SetPoints(std::span(points)); }

private:
    void BuildShape(ShapeBuilder& shape) const override;

    std::vector<Vec2> _points;
    std::vector<Convex> _pieces;
};

}  // namespace engine
