#pragma once

#include "engine/physics/colliders/collider.h"

namespace engine {

/// A rectangle whose two shorter sides are half circles.
class CapsuleCollider final : public Collider {
public:
    /// The whole width and height, ends included.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

private:
    void BuildShape(ShapeBuilder& shape) const override;

    Vec2 _size{0.5f, 1};
};

}  // namespace engine
