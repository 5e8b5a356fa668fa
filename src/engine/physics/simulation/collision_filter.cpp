#include "engine/physics/simulation/collision_filter.h"

namespace engine {

void CollisionFilter::SetLayersCollide(int first, int second, bool collide) {
    for (const auto [row, column] : {std::pair(first, second), std::pair(second, first)}) {
        _masks[row] = collide ? _masks[row] | MaskOf(column) : _masks[row] & ~MaskOf(column);
    }
}

bool CollisionFilter::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    // Box2D's sensors miss whatever is not dynamic, so the world finds the overlaps of triggers itself.
    return !first->IsSensor() && !second->IsSensor() && Allows(ColliderOf(*first), ColliderOf(*second));
}

}  // namespace engine
