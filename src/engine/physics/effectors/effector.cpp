/*
 * Keeps the world's list of effectors in line with those enabled: each adds and removes itself.
 */
#include "engine/physics/effectors/effector.h"

#include "engine/physics/simulation/physics_world.h"

namespace engine {

void Effector::OnEnable() {
    PhysicsWorld::Get().Effectors.push_back(this);
}

void Effector::OnDisable() {
    std::erase(PhysicsWorld::Get().Effectors, this);
}

}  // namespace engine
