#pragma once

#include <span>
#include <vector>

#include "engine/physics/colliders/collider.h"
#include "game/common/prelude.h"

namespace plonx {

/// The shape of an area search.
class ISearchStrategy {
public:
    virtual ~ISearchStrategy() = default;

    /// Fills the buffer from its start with the nodes of the colliders found, and returns their number.
    virtual int FindTargets(std::span<Ref<Node>> searchingResults, LayerMask layerMask) = 0;
};

/// A circle around a node. Its radius grows with the length of the node's scale.
class CircleSearchStrategy final : public ISearchStrategy {
public:
    CircleSearchStrategy(Node& point, float radius, int maxTargets);
    int FindTargets(std::span<Ref<Node>> searchingResults, LayerMask layerMask) override;

private:
    Ref<Node> _point;
    float _radius;
    std::vector<Ref<Collider>> _found;
};

/// A box around a node, which turns and scales with it.
class BoxSearchStrategy final : public ISearchStrategy {
public:
    BoxSearchStrategy(Node& point, Vec2 boxSize, int maxTargets);
    int FindTargets(std::span<Ref<Node>> searchingResults, LayerMask layerMask) override;

private:
    Ref<Node> _point;
    Vec2 _boxSize;
    std::vector<Ref<Collider>> _found;
};

}  // namespace plonx
