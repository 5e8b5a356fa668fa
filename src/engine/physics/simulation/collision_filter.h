#pragma once

#include <array>

#include <box2d/b2_world_callbacks.h>

#include "engine/physics/simulation/collider_link.h"
#include "engine/scene/node.h"

namespace engine {

/// Decides what may touch what: by the layer matrix, which is wider than Box2D's filter, and by ignored pairs.
class CollisionFilter final : public b2ContactFilter {
public:
    CollisionFilter() { _masks.fill(AllLayers); }

    LayerMask Mask(int layer) const { return _masks[layer]; }
    void SetLayersCollide(int first, int second, bool collide);

    bool Allows(const ColliderLink& first, const ColliderLink& second) const {
        return (_masks[first.Layer()] & MaskOf(second.Layer())) != 0 && !first.Ignores(second);
    }

private:
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;

    std::array<LayerMask, LayerCount> _masks;
};

}  // namespace engine
