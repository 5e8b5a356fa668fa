/*
 * Asks the physics which colliders lie in a circle or a box around a node, gathers them in a
 * buffer made once per strategy, and returns their nodes.
 */
#include "game/objects/physics/search_strategies.h"

#include <algorithm>

#include "engine/physics/physics.h"

namespace plonx {
namespace {

int CopyNodes(std::span<const Ref<Collider>> colliders, int count, std::span<Ref<Node>> nodes) {
    // Ten colliders with room for four give four nodes. A node with two colliders found is listed
    // twice.
    count = std::min(count, static_cast<int>(nodes.size()));
    for (int i = 0; i < count; ++i) {
        nodes[i] = colliders[i]->GetNode();
    }
    return count;
}

}  // namespace

CircleSearchStrategy::CircleSearchStrategy(Node& point, float radius, int maxTargets)
    : _point(point), _radius(radius), _found(maxTargets) {}

int CircleSearchStrategy::FindTargets(std::span<Ref<Node>> searchingResults, LayerMask layerMask) {
    // An unscaled node has a scale length of √3, so a radius of 2 searches about 3.46.
    const float radius = _radius * Length(_point->LossyScale());
    return CopyNodes(_found, Physics::OverlapCircle(_point->Position(), radius, _found, layerMask), searchingResults);
}

BoxSearchStrategy::BoxSearchStrategy(Node& point, Vec2 boxSize, int maxTargets)
    : _point(point), _boxSize(boxSize), _found(maxTargets) {}

int BoxSearchStrategy::FindTargets(std::span<Ref<Node>> searchingResults, LayerMask layerMask) {
    // A mirrored node has a negative scale: width 3 at scale -2 must give 6.
    const Vec2 size = glm::abs(_boxSize * Vec2(_point->LossyScale()));
    const int count = Physics::OverlapBox(_point->Position(), size, _point->Rotation(), _found, layerMask);
    return CopyNodes(_found, count, searchingResults);
}

}  // namespace plonx
