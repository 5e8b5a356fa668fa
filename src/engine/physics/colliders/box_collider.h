#pragma once

#include "engine/physics/colliders/collider.h"

namespace engine {

/// A rectangle, centred on its offset.
class BoxCollider final : public Collider {
public:
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

private:
    void BuildShape(ShapeBuilder& shape) const override;

    Vec2 _size{1, 1};
};

}  // namespace engine
