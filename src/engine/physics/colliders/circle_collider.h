#pragma once

#include "engine/physics/colliders/collider.h"

namespace engine {

/// A circle. Under an uneven scale it stays round, and follows the larger one.
class CircleCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    void BuildShape(ShapeBuilder& shape) const override;

    float _radius = 0.5f;
};

}  // namespace engine
